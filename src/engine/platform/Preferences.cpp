/*
 * Keeps the preferences as one JSON object in memory, loaded on the first access and shared by all
 * callers. Getters look a key up with Find, setters go through Set, and a flag records whether
 * memory differs from the file. Only Save, which RepairString also calls, writes to disk, through
 * a SaveFile that keeps the previous copy.
 */
#include "engine/platform/Preferences.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

struct Store {
    Json values;
    bool hasChanges = false;
};

std::optional<Store> g_store;

/// Only plain values are kept: deeply nested ones would overflow the stack when they are written again.
Json Parse(std::string_view p_text) {
    // Depth 0 is the outermost value, so {"a": 1, "b": [2]} keeps "a" and loses "b". Text that
    // isn't JSON gives a discarded value instead of an exception.
    const auto isPlain = [](int p_depth, Json::parse_event_t p_event, const Json&) {
        return p_depth == 0 ||
               (p_event != Json::parse_event_t::object_start && p_event != Json::parse_event_t::array_start);
    };
    Json values = Json::parse(p_text, isPlain, false);
    for (auto value = values.begin(); values.is_object() && value != values.end();) {
        value = value->is_discarded() ? values.erase(value) : std::next(value);
    }
    return values;
}

SaveFile File() {
    // Valid JSON that is not an object, such as a list, counts as damaged too.
    return {Platform::DataFolder() / "preferences.json",
            [](std::string_view p_text) { return Parse(p_text).is_object(); }};
}

Store& TheStore() {
    if (!g_store) {
        g_store = Store{Parse(File().Read().value_or("{}"))};
    }
    return *g_store;
}

// A missing key gives a shared null, so callers need only check the kind. The reference holds only
// until the values change.
const Json& Find(const Json& p_values, std::string_view p_key) {
    static const Json absent;
    const auto found = p_values.find(p_key);
    return found == p_values.end() ? absent : *found;
}

const Json& Find(std::string_view p_key) {
    return Find(TheStore().values, p_key);
}

void Set(std::string_view p_key, Json p_value) {
    // Setting an equal value leaves the flag alone, so it causes no write.
    if (Find(p_key) != p_value) {
        TheStore().values[std::string(p_key)] = std::move(p_value);
        TheStore().hasChanges = true;
    }
}

}  // namespace

bool Preferences::Has(std::string_view p_key) {
    return !Find(p_key).is_null();
}

int Preferences::GetInt(std::string_view p_key, int p_default) {
    const Json& value = Find(p_key);
    // A number outside the range of int, such as 3000000000, gives the default rather than a
    // cut-off value.
    return value.is_number_integer() && std::in_range<int>(value.get<long long>()) ? value.get<int>() : p_default;
}

float Preferences::GetFloat(std::string_view p_key, float p_default) {
    const Json& value = Find(p_key);
    return value.is_number() ? value.get<float>() : p_default;
}

std::string Preferences::GetString(std::string_view p_key, std::string_view p_default) {
    const Json& value = Find(p_key);
    return value.is_string() ? value.get<std::string>() : std::string(p_default);
}

void Preferences::SetInt(std::string_view p_key, int p_value) {
    Set(p_key, p_value);
}

void Preferences::SetFloat(std::string_view p_key, float p_value) {
    Set(p_key, p_value);
}

void Preferences::SetString(std::string_view p_key, std::string_view p_value) {
    Set(p_key, p_value);
}

void Preferences::Delete(std::string_view p_key) {
    // Or-ing keeps earlier changes pending when the key wasn't there.
    TheStore().hasChanges |= TheStore().values.erase(std::string(p_key)) > 0;
}

void Preferences::DeleteAll() {
    TheStore() = {Json::object(), true};
}

bool Preferences::Save() {
    if (g_store && g_store->hasChanges) {
        // Text that isn't valid UTF-8 is written with replacement characters, where the library
        // would otherwise throw. The flag clears only if the write succeeded.
        g_store->hasChanges = !File().Write(g_store->values.dump(2, ' ', false, Json::error_handler_t::replace) + "\n");
    }
    return !g_store || !g_store->hasChanges;
}

void Preferences::RepairString(std::string_view p_key, const std::function<bool(std::string_view)>& p_isGood) {
    const auto isGood = [&](const Json& p_value) {
        return p_value.is_string() && p_isGood(p_value.get<std::string>());
    };
    if (!Has(p_key) || isGood(Find(p_key))) {
        return;
    }
    const SaveFile file = File();
    // This copy is read without the validator. If it isn't an object, Find yields null, which
    // fails the test below.
    const Json previous = Parse(ReadFile(file.PreviousPath(), Links::Refuse).value_or("{}"));
    if (const Json& older = Find(previous, p_key); isGood(older)) {
        Set(p_key, older);
    } else {
        Delete(p_key);
    }
    // The file must be moved away before Save: it is a valid JSON object, so the write would
    // otherwise keep it as the good previous copy. Save then writes all the values in memory,
    // other keys included.
    file.SetAside(file.Path());
    Save();
}

void Preferences::Forget() {
    g_store.reset();
}

}  // namespace engine
