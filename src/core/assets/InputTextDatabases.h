#pragma once

#include "core/assets/ObjectDatabase.h"
#include "engine/text/Term.h"

// How a text names a control, by the path of its binding.

namespace velmora {

using StringToLocalizedStringDictionary = SerializableDictionary<std::string, Term>;

/// The glyph of a gamepad's control.
class InputGlyphConversionDatabase final : public SingleAsset<InputGlyphConversionDatabase> {
public:
    static void Describe(Fields<InputGlyphConversionDatabase>& fields);

    StringToStringDictionary Conversions;
};

/// The name of a key or a mouse button.
class InputStringConversionDatabase final : public SingleAsset<InputStringConversionDatabase> {
public:
    static void Describe(Fields<InputStringConversionDatabase>& fields);

    StringToLocalizedStringDictionary Conversions;
};

}  // namespace velmora
