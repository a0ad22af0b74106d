#pragma once

#include <charconv>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace merrowin::engine {

// Saved records list their fields once:
//
//     template <class Self, class Visit>
//     static void VisitFields(Self& self, Visit&& visit) {
//         visit("curLevel", self.curLevel);
//         ...
//     }
//
// and convert to and from JSON by that list. Reading merges: a field absent from the JSON keeps the
// value the record already has (its constructor's default in a fresh record), so a record saved before
// a field existed loads with that field's default; nested records merge the same way. Maps keyed by
// numbers or enumerations are JSON objects with decimal keys. A value of the wrong kind or out of the
// field's range throws RecordError naming the field; the record may then be half merged, so callers
// merge into a fresh record and keep it only on success.
class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class T>
concept JsonRecord = requires(T& record) {
    T::VisitFields(record, [](const char*, auto&) {});
};

namespace detail {

template <class T> struct IsMap : std::false_type {};
template <class K, class V, class C, class A> struct IsMap<std::map<K, V, C, A>> : std::true_type {};

template <class T> struct IsVector : std::false_type {};
template <class V, class A> struct IsVector<std::vector<V, A>> : std::true_type {};

template <class T> struct IsOptional : std::false_type {};
template <class V> struct IsOptional<std::optional<V>> : std::true_type {};

[[noreturn]] inline void Fail(const std::string& path, const char* expected) {
    throw RecordError((path.empty() ? std::string("saved record") : "saved field \"" + path + "\"") +
                      " is not " + expected);
}

template <class K> std::string KeyText(const K& key) {
    if constexpr (std::is_enum_v<K>)
        return std::to_string(static_cast<std::underlying_type_t<K>>(key));
    else if constexpr (std::is_integral_v<K>)
        return std::to_string(key);
    else
        return key;
}

template <class K> K KeyFrom(const std::string& text, const std::string& path) {
    if constexpr (std::is_same_v<K, std::string>) {
        return text;
    } else {
        using Number = typename std::conditional_t<std::is_enum_v<K>, std::underlying_type<K>,
                                                   std::type_identity<K>>::type;
        Number value{};
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end != text.data() + text.size())
            Fail(path + "." + text, "a numeric key");
        return static_cast<K>(value);
    }
}

template <class T> nlohmann::json Write(const T& value);

template <class T> void Read(const nlohmann::json& json, T& value, const std::string& path);

template <class Integer> Integer ReadInteger(const nlohmann::json& json, const std::string& path) {
    if (json.is_number_unsigned()) {
        auto v = json.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<Integer>::max())) Fail(path, "in range");
        return static_cast<Integer>(v);
    }
    if (!json.is_number_integer()) Fail(path, "an integer");
    auto v = json.get<std::int64_t>();
    if (v < static_cast<std::int64_t>(std::numeric_limits<Integer>::min()) ||
        (v > 0 &&
         static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(std::numeric_limits<Integer>::max())))
        Fail(path, "in range");
    return static_cast<Integer>(v);
}

template <class T> nlohmann::json Write(const T& value) {
    if constexpr (JsonRecord<T>) {
        nlohmann::json out = nlohmann::json::object();
        T::VisitFields(value, [&out](const char* name, const auto& field) { out[name] = Write(field); });
        return out;
    } else if constexpr (IsMap<T>::value) {
        nlohmann::json out = nlohmann::json::object();
        for (const auto& [key, item] : value)
            out[KeyText(key)] = Write(item);
        return out;
    } else if constexpr (IsVector<T>::value) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& item : value)
            out.push_back(Write(item));
        return out;
    } else if constexpr (IsOptional<T>::value) {
        return value ? Write(*value) : nlohmann::json(nullptr);
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else {
        return value;
    }
}

template <class T> void Read(const nlohmann::json& json, T& value, const std::string& path) {
    if constexpr (JsonRecord<T>) {
        if (!json.is_object()) Fail(path, "an object");
        T::VisitFields(value, [&json, &path](const char* name, auto& field) {
            if (auto it = json.find(name); it != json.end())
                Read(*it, field, path.empty() ? std::string(name) : path + "." + name);
        });
    } else if constexpr (IsMap<T>::value) {
        if (!json.is_object()) Fail(path, "an object");
        T map;
        for (const auto& [text, item] : json.items()) {
            typename T::mapped_type entry{};
            Read(item, entry, path + "." + text);
            map[KeyFrom<typename T::key_type>(text, path)] = std::move(entry);
        }
        value = std::move(map);
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) Fail(path, "an array");
        T list;
        for (size_t i = 0; i < json.size(); ++i) {
            typename T::value_type item{};
            Read(json[i], item, path + "[" + std::to_string(i) + "]");
            list.push_back(std::move(item));
        }
        value = std::move(list);
    } else if constexpr (IsOptional<T>::value) {
        if (json.is_null()) {
            value.reset();
        } else {
            typename T::value_type item{};
            Read(json, item, path);
            value = std::move(item);
        }
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(ReadInteger<std::underlying_type_t<T>>(json, path));
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) Fail(path, "true or false");
        value = json.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        value = ReadInteger<T>(json, path);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number()) Fail(path, "a number");
        value = json.get<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) Fail(path, "a text");
        value = json.get<std::string>();
    } else {
        static_assert(sizeof(T) == 0, "no saved form for this field type");
    }
}

} // namespace detail

// A record, or a list or map of records, or a plain value.
template <class T> nlohmann::json ToJson(const T& value) {
    return detail::Write(value);
}

// Merges `json` into `value` (see above). Throws RecordError.
template <class T> void MergeFromJson(const nlohmann::json& json, T& value) {
    detail::Read(json, value, "");
}

} // namespace merrowin::engine
