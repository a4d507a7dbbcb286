/*
 * Turns the service's reply text into a ReturnWS. Parse reads the envelope through small helpers
 * that throw on a wrong type or range, and its one catch turns such a failure into an empty
 * result, so no half-read reply gets out. FromError builds the same structure locally from a code.
 */
#include "services/leaderboard/ReturnWS.h"

#include <array>
#include <limits>
#include <stdexcept>

#include "engine/base/Strings.h"
#include "services/web/ServerJson.h"

namespace velmora {
namespace {

using nlohmann::json;

constexpr double kMillisecondsPerSecond = 1000.0;

/// By `ErrorType`, in the service's own words.
constexpr std::array kErrorTexts{"No errors.",
                                 "There is invalid arguments.",
                                 "There is invalid hash.",
                                 "User not logged in.",
                                 "Internal Server Error.",
                                 "There is already a record like this in the database.",
                                 "Not Found register in the database",
                                 "The token is invalid"};

/// A member that is missing or null reads as the default. One of another type throws, as does a value that is no
/// object.
template <class T>
T Member(const json& p_object, const char* p_name) {
    const json::object_t& members = p_object.get_ref<const json::object_t&>();
    const auto found = members.find(p_name);
    return found == members.end() || found->second.is_null() ? T() : found->second.get<T>();
}

int IntMember(const json& p_object, const char* p_name) {
    const double number = Member<double>(p_object, p_name);
    // Checked before the cast, as converting a double outside the range of int is undefined. A
    // fraction is cut off, so 2.9 reads as 2.
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        throw std::out_of_range(p_name);
    }
    return static_cast<int>(number);
}

LeaderboardEntry ReadEntry(const json& p_entry) {
    return {Member<std::string>(p_entry, "id"), IntMember(p_entry, "position"), Member<std::string>(p_entry, "time"),
            Member<std::string>(p_entry, "car")};
}

Leaderboard ReadLeaderboard(const json& p_data) {
    Leaderboard leaderboard;
    if (const json current = Member<json>(p_data, "current"); !current.is_null()) {
        leaderboard.current = ReadEntry(current);
    }
    if (const json list = Member<json>(p_data, "list"); !list.is_null()) {
        // An empty array thus gives a list that is present but empty, unlike a missing or null
        // one, which leaves the optional unset.
        leaderboard.list.emplace();
        for (const json& entry : list.get_ref<const json::array_t&>()) {
            leaderboard.list->push_back(ReadEntry(entry));
        }
    }
    return leaderboard;
}

}  // namespace

double LeaderboardEntry::GetTimeInSeconds() const {
    // The text "83250" gives 83.25.
    return static_cast<double>(engine::ParseInt64(time).value_or(0)) / kMillisecondsPerSecond;
}

bool Leaderboard::operator==(const Leaderboard& p_other) const {
    // A board without either member therefore equals any other, and equality isn't transitive: two
    // boards that differ can both equal an empty one.
    return (!current || !p_other.current || current == p_other.current) &&
           (!list || !p_other.list || list == p_other.list);
}

ReturnWS ReturnWS::FromError(ErrorType p_type, json p_data) {
    const auto code = static_cast<std::uint8_t>(p_type);
    ReturnWS reply;
    reply.success = p_type == ErrorType::NotExistError;
    // The code is the index into the table, and at() throws for one outside it, so a new ErrorType
    // needs its text there too.
    reply.error = {code, kErrorTexts.at(code)};
    reply.data.emplace<json>(std::move(p_data));
    return reply;
}

std::optional<ReturnWS> ReturnWS::Parse(std::string_view p_text, DataKind p_kind) {
    try {
        const json envelope = ParseServerJson(p_text);
        ReturnWS reply;
        reply.success = Member<bool>(envelope, "success");
        if (const json error = Member<json>(envelope, "error"); !error.is_null()) {
            reply.error = {IntMember(error, "code"), Member<std::string>(error, "description")};
        }
        json data = Member<json>(envelope, "data");
        // Data is read as a leaderboard only on success, so callers have to check success before
        // they ask the variant for one. A successful leaderboard reply without data is rejected
        // here, because null is no object.
        if (reply.success && p_kind == DataKind::Leaderboard) {
            reply.data.emplace<Leaderboard>(ReadLeaderboard(data));
        } else {
            reply.data.emplace<json>(std::move(data));
        }
        return reply;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace velmora
