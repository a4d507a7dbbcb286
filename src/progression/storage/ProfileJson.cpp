/*
 * Turns the profile and the extra data into JSON and back, with one key list per record. Keys
 * hands each name and member to a function: the writer's stores the member, the reader's looks the
 * name up, and KeepUnknown's only collects names. TryRead parses a text and fills a record that
 * starts out with its defaults, so whatever the text lacks keeps them. A value of the wrong kind
 * costs only itself, but a null under a number, switch or enum key fails the whole read.
 * ReadProfile then puts ids and campaign entries in order.
 */
#include "progression/storage/ProfileJson.h"

#include <atomic>
#include <cmath>
#include <limits>
#include <set>
#include <stdexcept>

#include "campaigns/addons/DLCCampaignSaveData.h"
#include "campaigns/driver/career/MarvekCareerSaveData.h"
#include "campaigns/driver/championship/MarvekChampionshipSaveData.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "progression/profile/EInputType.h"
#include "progression/storage/SaveJson.h"

namespace velmora::ProfileJson {

namespace {

using SaveJson::Value;

/// A key that is written, and dropped on reading.
template <class T>
struct Computed {
    // Held as a copy, since there is no member to read into. The key must still be listed:
    // KeepUnknown would otherwise take the stored one for a field of a newer version and carry it
    // along.
    T value;
};

/// A text that is stored as null while it is empty.
struct NullWhenEmpty {
    // A reference, so that the reader fills the record's own member through this short-lived
    // wrapper.
    std::string& text;
};

// Each record lists its keys once, in stored order, for both the writer and the reader.

void Keys(auto& p_key, PlayerItem& p_item) {
    // The names are the save's format. After a rename the old key is no longer found, and the
    // field silently keeps its default.
    p_key("ItemId", p_item.ItemId);
    p_key("ItemName", p_item.ItemName);
    p_key("BaseGameItemId", p_item.BaseGameItemId);
}

// Apart from Keys so that a challenge race can put its own keys between Score and the results,
// where a plain race has none.
void ResultKeys(auto& p_key, PlayerRace& p_race) {
    p_key("TimesRaced", p_race.TimesRaced);
    p_key("BestPosition", p_race.BestPosition);
    p_key("BestTime", p_race.BestTime);
    p_key("HasProScore", p_race.HasProScore);
    p_key("TokensCollected", p_race.TokensCollected);
    p_key("CoinsCollected", p_race.CoinsCollected);
    p_key("FuelRemaining", p_race.FuelRemaining);
    Keys(p_key, static_cast<PlayerItem&>(p_race));
}

void Keys(auto& p_key, PlayerRace& p_race) {
    // Score is also called while reading, before the other fields are filled, and its result is
    // then dropped. It therefore has to work on a default record.
    p_key("Score", Computed<int>{p_race.Score()});
    ResultKeys(p_key, p_race);
}

void Keys(auto& p_key, PlayerChallengeRace& p_race) {
    p_key("Score", Computed<int>{p_race.Score()});
    p_key("SeasonId", p_race.SeasonId);
    p_key("RaceId", p_race.RaceId);
    ResultKeys(p_key, p_race);
}

void Keys(auto& p_key, PlayerCity& p_city) {
    p_key("IsBonusAndSeenPopup", p_city.IsBonusAndSeenPopup);
    // The cast picks the list of the base. Without it the call would resolve to this same overload
    // and never end.
    Keys(p_key, static_cast<PlayerItem&>(p_city));
}

void Keys(auto& p_key, PlayerCup& p_cup) {
    p_key("TimesRaced", p_cup.TimesRaced);
    Keys(p_key, static_cast<PlayerItem&>(p_cup));
}

void Keys(auto& p_key, ProfileUnlockable& p_unlockable) {
    p_key("Unlocked", p_unlockable.Unlocked);
    p_key("SeenUnlock", p_unlockable.SeenUnlock);
}

void Keys(auto& p_key, ProfileTelemetryData& p_telemetry) {
    p_key("SessionStartedTicks", p_telemetry.SessionStartedTicks);
    p_key("SessionStoppedTicks", p_telemetry.SessionStoppedTicks);
    p_key("SessionRunning", p_telemetry.SessionRunning);
    p_key("SessionRaceCount", p_telemetry.SessionRaceCount);
}

void Keys(auto& p_key, MarvekPradellsMarkSaveItem& p_mark) {
    p_key("MarkUniqueId", p_mark.MarkUniqueId);
    p_key("Completed", p_mark.Completed);
}

void Keys(auto& p_key, DLCCampaignSaveData& p_campaign) {
    p_key("RaceDataList", p_campaign.RaceDataList);
    p_key("LastPlayedRaceId", NullWhenEmpty{p_campaign.LastPlayedRaceId});
}

void Keys(auto& p_key, MarvekCareerSaveData& p_career) {
    p_key("RaceDataList", p_career.RaceDataList);
    p_key("IsLastChapterRacePlayed", p_career.IsLastChapterRacePlayed);
    p_key("AlreadySeenTheSplash", p_career.AlreadySeenTheSplash);
    p_key("HasSeenMarvekCredits", p_career.HasSeenMarvekCredits);
    p_key("HasVictoryThemeUnlocked", p_career.HasVictoryThemeUnlocked);
    p_key("IsVictoryThemeEnabled", p_career.IsVictoryThemeEnabled);
}

void Keys(auto& p_key, MarvekPilot& p_pilot) {
    p_key("Name", NullWhenEmpty{p_pilot.Name});
    p_key("Team", NullWhenEmpty{p_pilot.Team});
    p_key("CarName", p_pilot.CarName);
    p_key("HelmetColor", NullWhenEmpty{p_pilot.HelmetColor});
    p_key("CarNumberIndex", p_pilot.CarNumberIndex);
    p_key("ColorIndex", p_pilot.ColorIndex);
    p_key("InFirstPerson", p_pilot.InFirstPerson);
}

void Keys(auto& p_key, MarvekChampionshipSaveData::Racer& p_racer) {
    p_key("PilotData", p_racer.PilotData);
    p_key("TotalScore", p_racer.TotalScore);
    p_key("ScoreByRace", p_racer.ScoreByRace);
}

void Keys(auto& p_key, MarvekUnlockTriggerSave& p_trigger) {
    p_key("Id", p_trigger.Id);
    p_key("HasUnlocked", p_trigger.HasUnlocked);
    p_key("HasSeenUnlock", p_trigger.HasSeenUnlock);
}

void Keys(auto& p_key, MarvekChampionshipSaveData& p_championship) {
    p_key("IsEasyUnlocked", p_championship.IsEasyUnlocked);
    p_key("IsMediumUnlocked", p_championship.IsMediumUnlocked);
    p_key("IsHardUnlocked", p_championship.IsHardUnlocked);
    p_key("HasPlayed", p_championship.HasPlayed);
    p_key("RaceDataList", p_championship.RaceDataList);
    p_key("Pilots", p_championship.Pilots);
    p_key("marvekChampionshipPlayerData", p_championship.marvekChampionshipPlayerData);
    p_key("UnlockedCars", p_championship.UnlockedCars);
    p_key("TriggerSaves", p_championship.TriggerSaves);
    p_key("RandomWeatherIndexes", p_championship.RandomWeatherIndexes);
    p_key("CurrentChampionshipDifficulty", p_championship.CurrentChampionshipDifficulty);
}

void Keys(auto& p_key, UserProfile& p_profile) {
    // The id is stored under two keys. On reading, this one is ignored and only
    // internalUniqueUserID fills the member.
    p_key("UniqueUserID", Computed<std::string>{p_profile.internalUniqueUserID});
    p_key("LumbraeSaveData", p_profile.LumbraeSaveData);
    p_key("QuellinDLCSaveData", p_profile.QuellinDLCSaveData);
    p_key("MarvekCareerSaveData", p_profile.MarvekCareerSaveData);
    p_key("MarvekChampionshipSaveData", p_profile.MarvekChampionshipSaveData);
    p_key("MarvekPradellsMarkSaveDataList", p_profile.MarvekPradellsMarkSaveDataList);
    p_key("UserProfileVersion", p_profile.UserProfileVersion);
    p_key("RevisionNumber", p_profile.RevisionNumber);
    p_key("LastSyncRevisionNumber", p_profile.LastSyncRevisionNumber);
    p_key("NumberOfTokens", p_profile.NumberOfTokens);
    p_key("TotalRaceCount", p_profile.TotalRaceCount);
    p_key("TelemetryData", p_profile.TelemetryData);
    p_key("Tutorial", p_profile.Tutorial);
    p_key("Cities", p_profile.Cities);
    p_key("Races", p_profile.Races);
    p_key("Cups", p_profile.Cups);
    p_key("Upgrades", p_profile.Upgrades);
    p_key("Cars", p_profile.Cars);
    p_key("CongratsFinished", p_profile.CongratsFinished);
    p_key("CongratsCompleted", p_profile.CongratsCompleted);
    p_key("CongratsPending", p_profile.CongratsPending);
    p_key("CongratsGolden", p_profile.CongratsGolden);
    p_key("FavoriteSpeedUnit", p_profile.FavoriteSpeedUnit);
    p_key("InputType", p_profile.InputType);
    p_key("LastChosenCar", p_profile.LastChosenCar);
    p_key("SelectedLanguage", p_profile.SelectedLanguage);
    p_key("SystemLanguageSet", p_profile.SystemLanguageSet);
    p_key("LastUnlockedCup", p_profile.LastUnlockedCup);
    p_key("LastPlayedCup", p_profile.LastPlayedCup);
    p_key("IsLoggedToFacebook", p_profile.IsLoggedToFacebook);
    p_key("FacebookAutoLogin", p_profile.FacebookAutoLogin);
    p_key("ShownCreditsBeforeGameOver", p_profile.ShownCreditsBeforeGameOver);
    p_key("HasSeenUnlockAnimation", p_profile.HasSeenUnlockAnimation);
    p_key("HasPendingUpgrade", p_profile.HasPendingUpgrade);
    p_key("HasPlayedTutorial", p_profile.HasPlayedTutorial);
    p_key("HasFinishedFirstRace", p_profile.HasFinishedFirstRace);
    p_key("HasSeenFirstPersonTutorial", p_profile.HasSeenFirstPersonTutorial);
    p_key("HasSeenFirstPopupMarvek", p_profile.HasSeenFirstPopupMarvek);
    p_key("MusicOn", p_profile.MusicOn);
    p_key("SFXOn", p_profile.SFXOn);
    p_key("SpeechOn", p_profile.SpeechOn);
    p_key("PushNotificationOn", p_profile.PushNotificationOn);
    p_key("ClassicTuneOn", p_profile.ClassicTuneOn);
    p_key("PixelCameraOn", p_profile.PixelCameraOn);
    p_key("ClassicTuneUnlockable", p_profile.ClassicTuneUnlockable);
    p_key("FinalCarUnlockable", p_profile.FinalCarUnlockable);
    p_key("PixelCameraUnlockable", p_profile.PixelCameraUnlockable);
    p_key("ShouldDoSocialLogin", p_profile.ShouldDoSocialLogin);
    p_key("UnlockedCarSkins", p_profile.UnlockedCarSkins);
    p_key("internalUniqueUserID", p_profile.internalUniqueUserID);
}

void Keys(auto& p_key, ExtraUserData& p_extraData) {
    p_key("LastDailyChallengeNumber", p_extraData.LastDailyChallengeNumber);
    p_key("ChallengeRaces", p_extraData.ChallengeRaces);
    p_key("ChallengeUnlocksSeem", p_extraData.ChallengeUnlocksSeem);
    p_key("UnlockedCarSkins", p_extraData.UnlockedCarSkins);
    p_key("LoggedToAnalyticsFirstOpenTheGame", p_extraData.LoggedToAnalyticsFirstOpenTheGame);
}

// Pairs in a list, which become a JSON object: the overloads for this type are more specialised
// than those for a plain vector, which give an array. If two pairs share a key, the later one is
// what gets written.
template <class T>
using Dictionary = std::vector<std::pair<std::string, T>>;

// Giving a record a member named Unknown is enough to make both the writer and the reader carry
// its unlisted keys along.
template <class T>
concept HasUnknownFields = requires(T& p_record) {
    p_record.Unknown;
};

/// Turns values into JSON. It changes nothing, although the key lists take their records as the reader needs them.
struct Writer {
    // The fallback for enums, numbers, strings and records; the overloads below win for wrappers,
    // pointers, lists and dictionaries. A record type without a Keys overload doesn't compile
    // here.
    template <class T>
    static Value ToJson(const T& p_value) {
        if constexpr (std::is_enum_v<T>) {
            return static_cast<int>(p_value);
        } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
            return p_value;
        } else {
            Value object = Value::object();
            const auto writeKey = [&](const char* p_name, const auto& p_member) { object[p_name] = ToJson(p_member); };
            Keys(writeKey, const_cast<T&>(p_value));
            if constexpr (HasUnknownFields<T>) {
                SaveJson::AppendUnknown(object, p_value.Unknown);
            }
            return object;
        }
    }

    template <class T>
    static Value ToJson(const Computed<T>& p_computed) {
        return p_computed.value;
    }

    static Value ToJson(const NullWhenEmpty& p_nullable) {
        return p_nullable.text.empty() ? Value() : Value(p_nullable.text);
    }

    template <class T>
    static Value ToJson(const std::shared_ptr<T>& p_record) {
        // A null pointer doesn't come back as null: under a key it is read as a default record,
        // and in a list its entry is dropped.
        return p_record ? ToJson(*p_record) : Value();
    }

    template <class T>
    static Value ToJson(const std::vector<T>& p_list) {
        Value array = Value::array();
        for (const T& item : p_list) {
            array.push_back(ToJson(item));
        }
        return array;
    }

    template <class T>
    static Value ToJson(const Dictionary<T>& p_dictionary) {
        Value object = Value::object();
        for (const auto& [key, value] : p_dictionary) {
            object[key] = ToJson(value);
        }
        return object;
    }
};

// Caught by the nearest ReadOrKeepDefault, so the loss stops at the smallest value around the
// fault.
struct WrongKindOfValue : std::exception {};
/// A null where a number or a switch belongs, which has always made the whole save damaged.
struct NullValue : std::exception {};

// A running total for the whole process, which nothing here resets. Reading the same text twice
// counts its bad values twice, so the share of one read is the difference between before and
// after.
std::atomic<int> g_valuesLeftOut = 0;

// The readers call this before they overwrite their target, so a throw leaves its default in
// place.
void Expect(bool p_isRightKind) {
    if (!p_isRightKind) {
        throw WrongKindOfValue();
    }
}

/// What the stored value is, as the log names it.
std::string_view KindOf(const Value& p_json) {
    return SaveJson::IsUnreadableNumber(p_json) ? "a number that is not finite" : p_json.type_name();
}

double NormaliseTime(double p_seconds) {
    constexpr double kImplausibleSeconds = 500.0;
    constexpr double kPlausibleSeconds = 360.0;
    constexpr double kNoiseSeconds = 0.1;
    constexpr double kFourDecimals = 1e4;
    if (p_seconds > kImplausibleSeconds) {
        while (p_seconds > kPlausibleSeconds) {
            p_seconds /= 10.0;
        }
    }
    return std::abs(p_seconds) < kNoiseSeconds ? std::nearbyint(p_seconds * kFourDecimals) / kFourDecimals : p_seconds;
}

/// A field that holds one value, which the reader leaves as it was when the stored value is of the wrong kind.
template <class T>
constexpr bool IsPlainField =
    std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string> || std::is_same_v<T, NullWhenEmpty>;

/// Fills values from JSON, or throws `WrongKindOfValue`.
struct Reader {
    Times times;

    static void Read(const Value& p_json, bool& p_value) {
        Expect(p_json.is_boolean());
        p_value = p_json.get<bool>();
    }

    static void Read(const Value& p_json, std::int64_t& p_value) {
        using Limits = std::numeric_limits<std::int64_t>;
        // A huge number is clamped, where only the largest and smallest numbers of all are worth anything.
        Expect(p_json.is_number());
        // Compared as a double, where the largest 64-bit integer rounds up to 2 to the power of
        // 63, which no longer fits; hence the test includes equality. So 1e30 gives the maximum
        // and -1e30 the minimum, while a smaller number such as 3.7 loses its fraction and gives
        // 3.
        const double size = p_json.get<double>();
        if (std::abs(size) >= static_cast<double>(Limits::max())) {
            p_value = size > 0.0 ? Limits::max() : Limits::min();
        } else {
            p_value = p_json.get<std::int64_t>();
        }
    }

    static void Read(const Value& p_json, int& p_value) {
        using Limits = std::numeric_limits<int>;
        // Read at full width first and then clamped, so 5000000000 gives 2147483647 and doesn't
        // wrap round.
        std::int64_t wide = 0;
        Read(p_json, wide);
        p_value = static_cast<int>(std::clamp<std::int64_t>(wide, Limits::min(), Limits::max()));
    }

    static void Read(const Value& p_json, float& p_value) {
        Expect(p_json.is_number());
        const double wide = p_json.get<double>();
        // Unlike the integers, a number too large for a float, such as 1e39, is refused and not
        // clamped, which keeps infinity out of the record.
        Expect(std::abs(wide) <= std::numeric_limits<float>::max());
        p_value = static_cast<float>(wide);
    }

    /// Only best times are doubles.
    void Read(const Value& p_json, double& p_value) const {
        Expect(p_json.is_number());
        // Only a number stored with a fraction or exponent is normalised: 95432.0 becomes 95.432,
        // but the integer 95432 is taken as it is.
        const bool normalise = times == Times::Normalised && p_json.is_number_float();
        p_value = normalise ? NormaliseTime(p_json.get<double>()) : p_json.get<double>();
    }

    static void Read(const Value& p_json, std::string& p_value) {
        if (!p_json.is_null()) {
            // A number that could not be read may pass for a string, so it is ruled out here and
            // can't end up in a name or an id.
            Expect(p_json.is_string() && !SaveJson::IsUnreadableNumber(p_json));
            p_value = p_json.get<std::string>();
        }
    }

    static void Read(const Value& p_json, NullWhenEmpty& p_nullable) { Read(p_json, p_nullable.text); }

    template <class T>
    static void Read(const Value& /*p_json*/, Computed<T>& /*p_computed*/) {}

    /// A number that names no value keeps the default, as screens index tables with these.
    template <class T>
    requires std::is_enum_v<T>
    static void Read(const Value& p_json, T& p_value) {
        // The number goes into a local first, so that one without a name leaves the target alone;
        // this is neither logged nor counted. TutorialSteps is the exception, and takes a number
        // that has no name too.
        int number = 0;
        Read(p_json, number);
        if (std::is_same_v<T, TutorialSteps> || !engine::EnumName(static_cast<T>(number)).empty()) {
            p_value = static_cast<T>(number);
        }
    }

    template <class T>
    void Read(const Value& p_json, std::shared_ptr<T>& p_record) const {
        if (!p_record) {
            // A record that is already there is filled in place, so keys missing from the text
            // keep the values it had.
            p_record = std::make_shared<T>();
        }
        Read(p_json, *p_record);
    }

    /// An entry of the wrong kind keeps its default: a list of records goes without it, and a list of values keeps
    /// the default in its place, so that the others keep theirs.
    template <class T>
    void Read(const Value& p_json, std::vector<T>& p_list) const {
        if (p_json.is_null()) {
            return;
        }
        Expect(p_json.is_array());
        // The stored list replaces the default one as a whole, and an empty one empties it.
        // Cleared only after the check, so a value that is no list leaves the default entries.
        p_list.clear();
        for (const Value& json : p_json) {
            // Strings count as classes here, and are dropped like records. Read as numbers, 3,
            // null, 5 gives 3, 0, 5, which keeps each number at its index; read as strings, a, 7,
            // b gives a, b. A null among classes is skipped without being counted.
            if (!json.is_null() || !std::is_class_v<T>) {
                T item{};
                if (ReadOrKeepDefault(json, item, "entry of a list") || !std::is_class_v<T>) {
                    p_list.push_back(std::move(item));
                }
            }
        }
    }

    template <class T>
    void Read(const Value& p_json, Dictionary<T>& p_dictionary) const {
        if (p_json.is_null()) {
            return;
        }
        Expect(p_json.is_object());
        p_dictionary.clear();
        for (const auto& entry : p_json.items()) {
            T value{};
            if (ReadOrKeepDefault(entry.value(), value, entry.key())) {
                p_dictionary.emplace_back(entry.key(), std::move(value));
            }
        }
    }

    template <class T>
    requires std::is_class_v<T>
    void Read(const Value& p_json, T& p_record) const {
        if (p_json.is_null()) {
            return;
        }
        Expect(p_json.is_object());
        // The member comes as a forwarding reference because Keys passes both the record's own
        // fields and temporaries such as Computed. A key that the text lacks is normal for an
        // older save, so it is neither logged nor counted.
        const auto readKey = [&](const char* p_name, auto&& p_member) {
            const auto stored = p_json.find(p_name);
            if (stored == p_json.end()) {
                return;
            }
            using Member = std::remove_cvref_t<decltype(p_member)>;
            if constexpr (IsPlainField<Member> && !std::is_same_v<Member, std::string> &&
                          !std::is_same_v<Member, NullWhenEmpty>) {
                // Strings are exempt, as a null there means that the text stays as it was. For the
                // other plain fields the throw must happen out here: inside ReadOrKeepDefault the
                // null would count as a wrong kind and cost only this field.
                if (stored->is_null()) {
                    throw NullValue();
                }
            }
            ReadOrKeepDefault(*stored, p_member, p_name);
        };
        Keys(readKey, p_record);
        if constexpr (HasUnknownFields<T>) {
            KeepUnknown(p_json, p_record);
        }
    }

    /// A member that no key names was written by a newer version of the game, and goes back into the save with the
    /// record.
    template <class T>
    static void KeepUnknown(const Value& p_json, T& p_record) {
        // Views are enough, as the names in the key lists are string literals.
        std::vector<std::string_view> known;
        const auto nameKey = [&](const char* p_name, auto&& /*p_member*/) { known.emplace_back(p_name); };
        Keys(nameKey, p_record);
        if (UnknownFields unknown = SaveJson::UnknownMembers(p_json, known); unknown.Get()) {
            p_record.Unknown = std::move(unknown);
        }
    }

    /// One value of the wrong kind must not cost the player the whole profile: it keeps its default, and is logged
    /// and counted, so that the player is told. Answers whether the value was read.
    template <class T>
    bool ReadOrKeepDefault(const Value& p_json, T& p_value, std::string_view p_where) const {
        // Reading nests, so the innermost call catches the fault: a bad BestTime costs one race
        // its time, not the list of races. NullValue is deliberately not caught, and travels on up
        // to TryRead.
        try {
            Read(p_json, p_value);
            return true;
        } catch (const WrongKindOfValue&) {
            ++g_valuesLeftOut;
            engine::LogWarning("the save's {} holds {} where another kind of value belongs; it keeps its default",
                               p_where, KindOf(p_json));
            return false;
        }
    }
};

/// A record whose two ids disagree would take another's place in the index, and lock that item for good. A second
/// record of one item would never be used, and be reported at every save.
template <class Record>
void RestoreIds(std::vector<std::shared_ptr<Record>>& p_records) {
    std::set<std::string> items;
    // The first record of each item stays. Entries are used without a null test, which holds for a
    // list that was read because a null entry never gets into it.
    std::erase_if(p_records, [&](const auto& p_record) { return !items.insert(p_record->BaseGameItemId).second; });
    for (const std::shared_ptr<Record>& record : p_records) {
        // The stored ItemId is overwritten whether or not it agreed, so BaseGameItemId alone
        // decides which item a record belongs to.
        record->ItemId = record->BaseGameItemId + PlayerItem::kIdSuffix;
    }
}

template <class T>
bool TryRead(std::string_view p_text, Times p_times, T& p_record) {
    const std::optional<Value> json = SaveJson::Parse(p_text);
    if (!json || !json->is_object()) {
        return false;
    }
    // NullValue is all that can come this far: the text is known to hold an object, and wrong
    // kinds deeper in are caught on the way. After a failure the record may be half filled, so the
    // callers drop it.
    try {
        Reader{p_times}.Read(*json, p_record);
        return true;
    } catch (const NullValue&) {
        return false;
    }
}

}  // namespace

std::string Write(const UserProfile& p_profile) {
    p_profile.UniqueUserID();  // fills the cache that both of its keys are written from
    return SaveJson::Write(Writer::ToJson(p_profile));
}

std::string Write(const ExtraUserData& p_extraData) {
    return SaveJson::Write(Writer::ToJson(p_extraData));
}

std::shared_ptr<UserProfile> ReadProfile(std::string_view p_text, Times p_times) {
    auto profile = std::make_shared<UserProfile>();
    if (!TryRead(p_text, p_times, *profile)) {
        return nullptr;
    }
    RestoreIds(profile->Cities);
    RestoreIds(profile->Races);
    RestoreIds(profile->Cups);
    RestoreIds(profile->Upgrades);
    RestoreIds(profile->Cars);
    // The save may be older than some of the add-ons' content.
    profile->LumbraeSaveData->CreateNewSaveData();
    // The four save objects are used without a null test. A text without their keys creates none,
    // so a new UserProfile has to bring them along.
    profile->QuellinDLCSaveData->CreateNewSaveData();
    profile->MarvekCareerSaveData->AddMissingEntries();
    profile->MarvekChampionshipSaveData->AddMissingEntries();
    return profile;
}

int ValuesLeftOut() {
    return g_valuesLeftOut;
}

std::optional<ExtraUserData> ReadExtraData(std::string_view p_text) {
    ExtraUserData extraData;
    // Extra data always has its times normalised, and its records keep the ids they were stored
    // with, as RestoreIds runs only for a profile.
    return TryRead(p_text, Times::Normalised, extraData) ? std::optional(extraData) : std::nullopt;
}

}  // namespace velmora::ProfileJson
