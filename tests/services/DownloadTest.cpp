/*
 * Runs downloads against the fixture's server and checks the attempts, the cache and the version
 * request at start-up. A download with a cache id sends a HEAD first, and a GET follows unless a
 * readable record is as new as the server's date. Answers reach a callback that collects them in
 * m_answers, so a test has to wait before reading them.
 */
#include <fstream>

#include "engine/platform/Files.h"
#include "progression/storage/FilesFromDiskProvider.h"
#include "services/OnlineTest.h"
#include "services/downloads/DownloadHelper.h"
#include "services/downloads/VersionVerifier.h"
#include "support/GameTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string kNoon = "Sun, 01 Feb 2026 12:00:00 GMT";

class DownloadTest : public OnlineTest<GameTest> {
protected:
    void Begin(int p_retries, const std::string& p_cacheId = {}) {
        const auto keep = [this](bool p_success, const std::string& p_bytes) {
            // A failure is kept as the word "failed", so one list shows how often the callback ran
            // and with what.
            m_answers.push_back(p_success ? p_bytes : "failed");
        };
        // The 2 is the pause in seconds after a failed attempt.
        DownloadHelper::Download(OnlineSettings::Instance()->Downloads.Url("/file"), p_retries, 2, keep, p_cacheId);
    }

    /// Everything that the callback was given.
    std::vector<std::string> Download(int p_retries, const std::string& p_cacheId = {}) {
        Begin(p_retries, p_cacheId);
        // Callers ask for at most two attempts, whose pauses take 4 seconds, so the final answer
        // is in by then.
        Wait(7.0f);
        return std::exchange(m_answers, {});
    }

    void ServeDated(const std::string& p_body, const std::string& p_date) {
        m_server.Serve("/file", {.body = p_body, .headers = {{"Last-Modified", p_date}}});
    }

    static std::string Record() { return FilesFromDiskProvider::GetAllTextFromFile("id"); }

    std::vector<std::string> m_answers;
};

TEST_F(DownloadTest, EachFailedAttemptIsFollowedByThePause) {
    // With no attempts allowed, the failure is reported inside the call, and the list of requests
    // below holds nothing from it.
    Begin(0);
    EXPECT_THAT(std::exchange(m_answers, {}), ElementsAre("failed"));
    Begin(3);
    // Three attempts with a pause of 2 seconds each end at about 6: nothing is reported at 5.8,
    // and by 6.3 the failure is there.
    Wait(5.8f);
    EXPECT_THAT(m_server.TakeRequestLines(), ElementsAre("GET /file", "GET /file", "GET /file"));
    EXPECT_THAT(m_answers, IsEmpty());
    Wait(0.5f);
    EXPECT_THAT(std::exchange(m_answers, {}), ElementsAre("failed"));

    // The file appears during the first pause, so the second attempt succeeds. With a cache id an
    // attempt goes on to its GET even when the HEAD has failed.
    Begin(3, "id");
    Wait(1.0f);
    m_server.Serve("/file", {"at last"});
    Wait(6.0f);
    EXPECT_THAT(m_answers, ElementsAre("at last"));
    EXPECT_THAT(m_server.TakeRequestLines(), ElementsAre("HEAD /file", "GET /file", "HEAD /file", "GET /file"));
}

TEST_F(DownloadTest, TheCacheServesUntilTheServerHasALaterDate) {
    // The explicit length keeps the zero bytes, the first of which would otherwise end the string.
    // They show that binary content survives the JSON record.
    const std::string bytes("\0\xff\0\0", 4);
    ServeDated(bytes, kNoon);
    EXPECT_THAT(Download(1, "id"), ElementsAre(bytes));
    EXPECT_EQ(Record(), R"({"Timestamp":"Sun, 01 Feb 2026 12:00:00 GMT","_content":"AP8AAA=="})");
    // Drops the first download's requests, so the next list can show a HEAD with no GET after it.
    m_server.TakeRequests();

    // An equal date is not a later one, so the stored bytes win over the changed body.
    ServeDated("changed", kNoon);
    EXPECT_THAT(Download(1, "id"), ElementsAre(bytes));
    EXPECT_THAT(m_server.TakeRequestLines(), ElementsAre("HEAD /file"));

    ServeDated("changed", "Sun, 01 Feb 2026 12:00:01 GMT");
    EXPECT_THAT(Download(1, "id"), ElementsAre("changed"));
    EXPECT_EQ(DownloadHelper::GetFromCache("id").value().Content, "changed");

    m_server.Serve("/file", {"undated"});
    EXPECT_THAT(Download(1, "id"), ElementsAre("undated"));
    EXPECT_EQ(DownloadHelper::GetFromCache("id").value().Timestamp, "");
}

TEST_F(DownloadTest, ADamagedRecordCountsAsAbsent) {
    ServeDated("fresh", kNoon);
    // Records built on this carry the server's own date, so one that was accepted would be served
    // in place of "fresh". Their faults are a number as content, characters outside base64,
    // padding in the middle and a length that is no multiple of four.
    const std::string dated = R"({"Timestamp":")" + kNoon + R"(","_content":)";
    for (const std::string& record : {std::string("{"), std::string("[]"), dated + "7}", dated + R"("*!*!"})",
                                      dated + R"("A=AA"})", dated + R"("AAA"})"}) {
        FilesFromDiskProvider::SaveAllTextToFile("id", record);
        EXPECT_THAT(Download(1, "id"), ElementsAre("fresh")) << record;
    }
}

TEST_F(DownloadTest, ACacheIdStaysInsideItsFolder) {
    ServeDated("fresh", kNoon);
    // The absolute path is a case of its own: std::filesystem drops the folder on the left when an
    // absolute path is joined to it.
    for (const std::string& id : {std::string("../escaped"), std::string(".."), (TempFolder() / "escaped").string()}) {
        EXPECT_THAT(Download(1, id), ElementsAre("fresh")) << id;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(TempFolder())) {
        EXPECT_TRUE(entry.is_directory() || entry.path().parent_path().filename() == "VELMORA_EXTRA_DATA") << entry;
    }
}

TEST_F(DownloadTest, TheCacheIsNeverReadThroughALinkInPlaceOfItsFolder) {
    namespace fs = std::filesystem;
    const fs::path outside = TempFolder() / "outside";
    fs::create_directories(outside);
    // Has the server's date too, so reading it through the link would answer with its content.
    const std::string theirs = R"({"Timestamp":")" + kNoon + R"(","_content":"dGhlaXJz"})";
    std::ofstream(outside / "id") << theirs;
    const fs::path folder = FilesFromDiskProvider::GetCorrectPath("id").parent_path();
    // Only the parent is created, because the link needs the folder's own name to be free.
    fs::create_directories(folder.parent_path());
    fs::create_directory_symlink(outside, folder);

    ServeDated("fresh", kNoon);
    EXPECT_THAT(Download(1, "id"), ElementsAre("fresh")) << "the first read already sets the link aside";
    EXPECT_FALSE(engine::IsLink(folder));
    EXPECT_EQ(DownloadHelper::GetFromCache("id").value().Content, "fresh");
    EXPECT_EQ(engine::ReadFile(outside / "id"), theirs);
    EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr("is a link, which a save never follows")));
}

TEST_F(DownloadTest, EachFaultEndsInOneFailureAndCachesNothing) {
    ForEachFault("/file", "body", [this] { EXPECT_THAT(Download(2, "id"), ElementsAre("failed")); });
    // Looked at once after all the faults, as a record left by one of them would still be there.
    EXPECT_EQ(Record(), "");
}

TEST_F(DownloadTest, TheStartUpAsksForTheRequiredVersionAndNothingElse) {
    ::setenv("VELMORA_LOG_TOKEN", "token", 1);
    // The last byte before the line break is not valid UTF-8 and comes back as a question mark.
    m_server.Serve("/pendrix.txt", {"0.9\xe9\n"});
    EXPECT_EQ(VersionVerifier::RequiredVersion(), "1.9.30");
    Launch();
    Wait(3.0f);
    EXPECT_THAT(m_server.TakeRequestLines(), ElementsAre("HEAD /pendrix.txt", "GET /pendrix.txt"));
    EXPECT_EQ(VersionVerifier::RequiredVersion(), "0.9?\n");
    EXPECT_TRUE(VersionVerifier::HasPendrixUpdate());
    EXPECT_TRUE(DownloadHelper::GetFromCache("pendrixVersion"));
}

TEST(VersionComparison, MissingAndOddComponentsCountAsZero) {
    // Components compare as numbers, so 10 beats 9 although "1.10" sorts before "1.9" as text. The
    // x in "1.x.5" counts as 0 and loses to the 1 of "1.1", while a web page sent in place of a
    // version demands nothing.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"1.9.30", "1.9.30", true}, {"1.9.29", "1.9.30\n", false}, {"1.10.0", "1.9.30", true}, {"1.9", "1.9.0", true},
        {"1.9", "1.9.1", false},    {"1.0.1", "1", true},          {"1.x.5", "1.1", false},    {"1.0", "<html>", true}};
    for (const auto& [version, required, isEnough] : cases) {
        EXPECT_EQ(VersionVerifier::IsAtLeast(version, required), isEnough) << version << " for " << required;
    }
}

}  // namespace
}  // namespace velmora
