#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Routine.h"

/// Fetches small files, with retries and a cache in the extra-data folder. A download survives scene changes.
namespace velmora::DownloadHelper {

inline constexpr std::string_view LastModifiedHeader = "Last-Modified";

/// One cached download. Its file is JSON, with the content in Base64.
struct CacheItem {
    static std::string Serialize(const CacheItem& p_item);
    /// Nothing when the text is no record, or its content can't be decoded.
    static std::optional<CacheItem> Deserialize(std::string_view p_text);

    /// The Last-Modified header that came with the content; empty when there was none.
    std::string Timestamp;
    std::string Content;
};

/// Called with (success, bytes).
using OnFinish = engine::Callback<bool, const std::string&>;

/// `p_retries` is the number of attempts, and each failed one is followed by the delay, in seconds. With a cache id,
/// the cached copy is used for as long as the server dates the file no later. `p_onFinish` is called exactly once.
void Download(std::string p_url, int p_retries, int p_delayBetweenRetries, OnFinish p_onFinish,
              std::string p_cacheItemId = {});

/// Called with (obsolete, the record unless it is obsolete).
using OnValidated = engine::Callback<bool, const std::optional<CacheItem>&>;

/// Compares the record's date with the server's. A server that gives none counts as having changed the file just now.
engine::Routine IsCachedItemObsoleteOrNonExistent(std::string p_url, std::string p_cacheItemId, OnValidated p_result);

std::optional<CacheItem> GetFromCache(std::string_view p_cacheItemId);
void SaveToCache(std::string p_dateCreated, std::string p_bytes, std::string_view p_cacheItemId);

}  // namespace velmora::DownloadHelper
