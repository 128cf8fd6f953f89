/*
 * Binds both tables to content under the same name, `Conversions`; one gives plain strings, the
 * other terms to be translated.
 */
#include "core/assets/InputTextDatabases.h"

namespace velmora {

void InputGlyphConversionDatabase::Describe(Fields<InputGlyphConversionDatabase>& fields) {
    fields.Add("Conversions", &InputGlyphConversionDatabase::Conversions);
}

void InputStringConversionDatabase::Describe(Fields<InputStringConversionDatabase>& fields) {
    fields.Add("Conversions", &InputStringConversionDatabase::Conversions);
}

}  // namespace velmora
