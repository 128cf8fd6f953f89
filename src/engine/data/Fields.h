#pragma once

#include <functional>
#include <span>
#include <string>
#include <typeinfo>

#include "engine/data/ReadValue.h"

namespace velmora::inline engine {

/// What content may set and call on one type, with the type erased.
class FieldTable {
public:
    using Reader = std::function<void(void* target, const DataNode& value)>;
    /// Takes the first argument of the event that it listens to, if there is one.
    using Call = std::function<void(const void* eventArgument)>;
    /// Turns `{"call": …, "with": …}` into a call on one target.
    using Binder = std::function<Call(void* target, const DataNode& request, const std::type_info& eventArgument)>;

    void AddField(std::string_view name, Reader reader);
    void AddOperation(std::string_view name, Binder binder);
    void Inherit(const FieldTable& base, void* (*toBase)(void*));

    /// Sets the fields that the node lists, except for the reserved keys, which the caller reads itself.
    void Read(void* target, const DataNode& node, std::span<const std::string_view> reserved = {}) const;
    const Binder* FindOperation(std::string_view name) const;

private:
    HashMap<std::string, Reader> _fields;
    HashMap<std::string, Binder> _operations;
};

template <class T>
const FieldTable& FieldTableOf();

/// Handed to `static void Describe(Fields<T>&)`, in which a component, asset or plain record lists what content may set
/// and call. A class without a `Describe` of its own has that of its base.
template <class T>
class Fields {
public:
    explicit Fields(FieldTable& table) : _table(table) {}

    template <class Value, class Owner>
        requires(!std::is_function_v<Value>)
    Fields& Add(std::string_view name, Value Owner::* field) {
        _table.AddField(name, [field](void* target, const DataNode& node) { ReadValue(node, Cast(target).*field); });
        return *this;
    }

    /// A field that is set through a method. Fields are set before the creation callback.
    template <class Value, class Owner>
    Fields& Add(std::string_view name, void (Owner::*setter)(Value)) {
        _table.AddField(name, [setter](void* target, const DataNode& node) {
            (Cast(target).*setter)(Read<std::remove_cvref_t<Value>>(node));
        });
        return *this;
    }

    /// A method that an event in content may call.
    template <class Result, class Owner>
    Fields& Operation(std::string_view name, Result (Owner::*method)()) {
        _table.AddOperation(name, [method](void* target, const DataNode&, const std::type_info&) -> FieldTable::Call {
            return [method, target](const void*) { (Cast(target).*method)(); };
        });
        return *this;
    }

    /// The argument is the call's "with", or else the event's first argument.
    template <class Result, class Owner, class Argument>
    Fields& Operation(std::string_view name, Result (Owner::*method)(Argument)) {
        using Value = std::remove_cvref_t<Argument>;
        _table.AddOperation(
            name, [method](void* target, const DataNode& request, const std::type_info& given) -> FieldTable::Call {
                if (given == typeid(Value) && !request.Find("with")) {
                    return [=](const void* value) { (Cast(target).*method)(*static_cast<const Value*>(value)); };
                }
                return [=, value = Read<Value>(request.At("with"))](const void*) { (Cast(target).*method)(value); };
            });
        return *this;
    }

    /// Adds everything that a base class describes.
    template <class Base>
    Fields& Inherit() {
        _table.Inherit(FieldTableOf<Base>(), [](void* target) -> void* { return static_cast<Base*>(&Cast(target)); });
        return *this;
    }

private:
    static T& Cast(void* target) { return *static_cast<T*>(target); }

    FieldTable& _table;
};

template <class T>
concept Described = requires { &T::Describe; };

template <class T>
const FieldTable& FieldTableOf() {
    static const FieldTable table = [] {
        FieldTable described;
        if constexpr (Described<T>) {
            Fields<T> fields(described);
            [&]<class Describer>(void (*describe)(Fields<Describer>&)) {
                if constexpr (std::is_same_v<Describer, T>) {
                    describe(fields);
                } else {
                    fields.template Inherit<Describer>();
                }
            }(&T::Describe);
        }
        return described;
    }();
    return table;
}

template <Described T>
void ReadValue(const DataNode& node, T& value) {
    FieldTableOf<T>().Read(&value, node);
}

}  // namespace velmora::inline engine
