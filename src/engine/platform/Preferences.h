#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>

#include "engine/base/Service.h"

namespace velmora::inline engine {

/// A few numbers and texts that outlast the run, in a file of their own that is written whenever one changes.
class Preferences : public Service<Preferences> {
public:
    /// A damaged file counts as an empty one.
    explicit Preferences(std::filesystem::path file);

    /// 0 unless the key holds a number.
    static int Integer(const std::string& key);
    /// Empty unless the key holds a text.
    static std::string Text(const std::string& key);

    static void SetInteger(const std::string& key, int value);
    static void SetText(const std::string& key, std::string value);

private:
    using Value = std::variant<int, std::string>;

    template <class T>
    T Find(const std::string& key) const;
    void Set(const std::string& key, Value value);
    void Load();
    void Save() const;

    std::filesystem::path _file;
    std::map<std::string, Value> _values;
};

}  // namespace velmora::inline engine
