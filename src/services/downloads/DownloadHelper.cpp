/*
 * Fetches a URL in a coroutine of its own, so the caller gets the outcome through a callback and
 * not as a return value. With a cache id, each attempt first sends a HEAD request and compares its
 * date with the stored record; only an obsolete or absent record leads to the GET. A successful
 * GET hands over the body and then stores it under the same id with the server's date, which the
 * next check reads back.
 */
#include "services/downloads/DownloadHelper.h"

#include <nlohmann/json.hpp>

#include "core/util/Base64.h"
#include "core/util/CoroutineHelper.h"
#include "core/util/Logging.h"
#include "progression/storage/FilesFromDiskProvider.h"
#include "services/web/WebRequest.h"

namespace velmora::DownloadHelper {
namespace {

constexpr int kStatusOk = 200;

void Log(std::string_view p_text) {
    WithLog::Log("DownloadHelper", p_text);
}

std::string LastModified(const engine::HttpResponse& p_response) {
    return p_response.Header(LastModifiedHeader).value_or("");
}

// An empty URL or an attempt count of 0 skips the loop and reports failure at once. With 3
// attempts and a delay of 2 seconds, total failure is reported after 6 seconds of waiting on top
// of the requests.
engine::Routine RunDownload(std::string p_url, int p_retries, int p_delayBetweenRetries, OnFinish p_onFinish,
                            std::string p_cacheItemId) {
    const bool isCached = !p_cacheItemId.empty();
    for (int attempt = 0; attempt < p_retries && !p_url.empty(); ++attempt) {
        if (isCached) {
            std::optional<CacheItem> fresh;
            // The callback writes to a local by reference, which holds because the check is
            // awaited before that local goes out of scope.
            const OnValidated keep = [&fresh](bool, const std::optional<CacheItem>& p_item) { fresh = p_item; };
            co_await IsCachedItemObsoleteOrNonExistent(p_url, p_cacheItemId, keep);
            if (fresh) {
                p_onFinish(true, fresh->Content);
                co_return;
            }
        }

        const WebRequest request = WebRequest::Get(p_url);
        co_await request.Completion();
        const engine::HttpResponse& response = request.Response();
        if (response.Succeeded()) {
            p_onFinish(true, response.body);
            if (isCached) {
                SaveToCache(LastModified(response), response.body, p_cacheItemId);
            }
            co_return;
        }
        Log(fmt::format("{} can't be downloaded: {}", p_url, response.error));
        co_await engine::Seconds(static_cast<float>(p_delayBetweenRetries));
    }
    p_onFinish(false, {});
}

}  // namespace

std::string CacheItem::Serialize(const CacheItem& p_item) {
    // Base64 lets the content hold any bytes, which a JSON string can't, as it must be UTF-8.
    const nlohmann::ordered_json record{{"Timestamp", p_item.Timestamp}, {"_content", Base64::Encode(p_item.Content)}};
    // The timestamp is the server's text, which need not be UTF-8.
    return record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<CacheItem> CacheItem::Deserialize(std::string_view p_text) {
    nlohmann::json record = nlohmann::json::parse(p_text, nullptr, false);
    // Text that doesn't parse gives a discarded value, which is no object. The non-const operator
    // inserts a missing key as null, so it fails the string test and doesn't throw.
    if (record.is_object() && record["Timestamp"].is_string() && record["_content"].is_string()) {
        if (std::optional<std::string> content = Base64::Decode(record["_content"].get<std::string>())) {
            return CacheItem{record["Timestamp"].get<std::string>(), std::move(*content)};
        }
    }
    Log("Failed to parse CacheItem");
    return std::nullopt;
}

void Download(std::string p_url, int p_retries, int p_delayBetweenRetries, OnFinish p_onFinish,
              std::string p_cacheItemId) {
    CoroutineHelper::FireCoroutine(RunDownload(std::move(p_url), p_retries, p_delayBetweenRetries,
                                               std::move(p_onFinish), std::move(p_cacheItemId)));
}

engine::Routine IsCachedItemObsoleteOrNonExistent(std::string p_url, std::string p_cacheItemId, OnValidated p_result) {
    const engine::UtcTime askedAt = engine::WallClock::UtcNow();
    const WebRequest head = WebRequest::Head(p_url);
    co_await head.Completion();
    if (head.Response().status != kStatusOk) {
        Log("There is a download handler, something wrong with the HEAD call");
    }
    const engine::UtcTime serverDate = engine::Http::ParseDate(LastModified(head.Response())).value_or(askedAt);

    const std::optional<CacheItem> item = GetFromCache(p_cacheItemId);
    const std::optional<engine::UtcTime> cachedDate = item ? engine::Http::ParseDate(item->Timestamp) : std::nullopt;
    // Only a strictly older record is obsolete: one dated 10:00 is kept while the server says
    // 10:00, and dropped when it says 10:01. A record whose date can't be read counts as obsolete
    // too.
    const bool isObsolete = !cachedDate || *cachedDate < serverDate;
    p_result(isObsolete, isObsolete ? std::nullopt : item);
}

std::optional<CacheItem> GetFromCache(std::string_view p_cacheItemId) {
    std::optional<CacheItem> item;
    // The item is returned right after this call, so the callback has to run before
    // GetAllDataFromFile returns.
    FilesFromDiskProvider::GetAllDataFromFile(p_cacheItemId, [&item](bool p_wasRead, const std::string& p_bytes) {
        item = p_wasRead ? CacheItem::Deserialize(p_bytes) : std::nullopt;
    });
    return item;
}

void SaveToCache(std::string p_dateCreated, std::string p_bytes, std::string_view p_cacheItemId) {
    FilesFromDiskProvider::SaveAllDataToFile(p_cacheItemId,
                                             CacheItem::Serialize({std::move(p_dateCreated), std::move(p_bytes)}));
}

}  // namespace velmora::DownloadHelper
