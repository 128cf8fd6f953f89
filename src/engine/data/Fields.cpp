/*
 * Keeps, by name, the functions that set a type's fields and bind its operations, and runs the
 * setters over a content object.
 */
#include "engine/data/Fields.h"

#include <fmt/format.h>

namespace velmora::inline engine {

void FieldTable::AddField(std::string_view name, Reader reader) {
    // A later entry replaces an earlier one of the same name, so a class that inherits first and
    // then adds its own overrides its base.
    _fields.insert_or_assign(std::string(name), std::move(reader));
}

void FieldTable::AddOperation(std::string_view name, Binder binder) {
    _operations.insert_or_assign(std::string(name), std::move(binder));
}

void FieldTable::Inherit(const FieldTable& base, void* (*toBase)(void*)) {
    for (const auto& [name, reader] : base._fields) {
        // The reader is held by reference, so the base table must outlive this one unchanged.
        // `toBase` is needed because a base part may lie at another address than the whole object.
        AddField(name, [&reader, toBase](void* target, const DataNode& value) { reader(toBase(target), value); });
    }
    for (const auto& [name, binder] : base._operations) {
        AddOperation(name, [&binder, toBase](void* target, const DataNode& request, const std::type_info& argument) {
            return binder(toBase(target), request, argument);
        });
    }
}

void FieldTable::Read(void* target, const DataNode& node, std::span<const std::string_view> reserved) const {
    for (const auto& [name, value] : node.Members()) {
        const auto field = _fields.find(name);
        if (field != _fields.end()) {
            // Fields are set in the order of the content, and those before an unknown one have
            // been set by the time it throws.
            field->second(target, value);
        } else if (std::ranges::find(reserved, name) == reserved.end()) {
            value.Fail("unknown field");
        }
    }
}

const FieldTable::Binder* FieldTable::FindOperation(std::string_view name) const {
    const auto found = _operations.find(name);
    return found == _operations.end() ? nullptr : &found->second;
}

}  // namespace velmora::inline engine
