#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// Small values by key, kept as one JSON object in the data folder's preferences.json, which is a `SaveFile`.
/// It is read on first use. A key that holds another kind of value reads as the default.
class Preferences {
public:
    static bool Has(std::string_view p_key);
    static int GetInt(std::string_view p_key, int p_default = 0);
    static float GetFloat(std::string_view p_key, float p_default = 0.0f);
    static std::string GetString(std::string_view p_key, std::string_view p_default = {});

    /// These change memory only, until `Save`, the application's pause or its end.
    static void SetInt(std::string_view p_key, int p_value);
    static void SetFloat(std::string_view p_key, float p_value);
    static void SetString(std::string_view p_key, std::string_view p_value);
    static void Delete(std::string_view p_key);
    static void DeleteAll();

    /// Writes the file if anything has changed. Answers false when that failed; the changes then stay pending.
    static bool Save();

    /// For a key whose text has a form of its own, which the file's being valid JSON does not vouch for. When the text
    /// fails the test, the file is copied aside as damaged and the key takes its text from the previous copy if that
    /// passes, and is deleted if not.
    static void RepairString(std::string_view p_key, const std::function<bool(std::string_view)>& p_isGood);

    /// Drops what is in memory, saved or not, as a restart would.
    static void Forget();
};

}  // namespace engine
