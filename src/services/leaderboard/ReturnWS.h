#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velmora {

/// The leaderboard service's reply codes.
enum class ErrorType : std::uint8_t {
    NotExistError = 0,
    InvalidArguments = 1,
    InvalidHash = 2,
    UserNotIsLogged = 3,
    InternalServerError = 4,
    DuplicateRegistry = 5,
    NotFoundRegistry = 6,
    InvalidToken = 7,
};

struct LeaderboardEntry {
    /// 0 when `time` is no whole number.
    double GetTimeInSeconds() const;
    bool operator==(const LeaderboardEntry&) const = default;

    std::string id;
    int position = 0;
    std::string time;  // whole milliseconds
    std::string car;
};

/// The player's own entry, and those of their friends.
struct Leaderboard {
    bool IsValid() const { return current && list && !list->empty(); }
    /// A member that either side lacks is not compared.
    bool operator==(const Leaderboard& p_other) const;

    std::optional<LeaderboardEntry> current;
    std::optional<std::vector<LeaderboardEntry>> list;
};

/// The envelope of every reply of the leaderboard service. Members are named as in its JSON.
struct ReturnWS {
    struct Error {
        int code = 0;
        std::string description;
    };

    /// What a successful reply's "data" must be.
    enum class DataKind { Anything, Leaderboard };

    static ReturnWS FromError(ErrorType p_type, nlohmann::json p_data = nullptr);
    /// Nothing when the text is no such reply.
    static std::optional<ReturnWS> Parse(std::string_view p_text, DataKind p_kind);

    bool success = false;
    Error error;
    std::variant<nlohmann::json, Leaderboard> data;
};

}  // namespace velmora
