// The real exchange: the client library's TranslateText against remuto-service's server, in-process.

#include "Extraction.h"
#include "IdHTTP.h"
#include "ServiceHost.h"
#include "TranslateText.h"
#include "service/Options.h"
#include "service/Server.h"
#include "service/Translator.h"
#include "support/ServiceSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace http = boost::beast::http;

namespace {

class ServiceExchangeTest : public testing::Test {
protected:
    void SetUp() override
    {
        port = server.Bind();
        serving = std::thread([this] { server.Run(translator); });
        setenv(ServiceHostVariable, ("127.0.0.1:" + std::to_string(port)).c_str(), 1);
    }

    void TearDown() override
    {
        unsetenv(ServiceHostVariable);
        server.Stop();
        serving.join();
    }

    // The records of the exchanges so far, once there are at least `count` of them (waiting at most 5 s):
    // the server records an exchange after its reply has gone out, so the client may have it first.
    std::vector<TExchangeRecord> Records(std::size_t count = 0)
    {
        std::unique_lock lock(recordsMutex);
        recordAdded.wait_for(lock, std::chrono::seconds(5), [&] { return records.size() >= count; });
        return records;
    }

    TTempDir dir;
    TTranslator translator{TEdict::LoadFile(WriteEdictFixture(dir, SmallEdictLines())),
                           std::string(DefaultMecabDictionaryDir)};
    std::mutex recordsMutex;
    std::condition_variable recordAdded;
    std::vector<TExchangeRecord> records;
    TServiceServer server{TServerSettings{"127.0.0.1", 0, 4, 5}, [this](const TExchangeRecord& record) {
                              const std::lock_guard lock(recordsMutex);
                              records.push_back(record);
                              recordAdded.notify_all();
                          }};
    int port = 0;
    std::thread serving;
};

TEST_F(ServiceExchangeTest, TranslatesBothWaysOverOneConnectionWithTheSessionCookie)
{
    TIdHTTP client;
    EXPECT_EQ(TranslateText(client, "I like cats."), ToShiftJis("私は猫が好きです。"));
    EXPECT_EQ(TranslateText(client, ToShiftJis("猫が好きです。")), "I like cats.");

    const std::vector<TExchangeRecord> exchanges = Records(2);
    ASSERT_EQ(exchanges.size(), 2u);
    EXPECT_EQ(exchanges[0].status, http::status::ok);
    EXPECT_FALSE(exchanges[0].sessionCookieReceived);
    EXPECT_TRUE(exchanges[0].sessionCookieSet);
    EXPECT_EQ(exchanges[1].status, http::status::ok);
    EXPECT_TRUE(exchanges[1].sessionCookieReceived) << "the client did not send the cookie back";
    EXPECT_FALSE(exchanges[1].sessionCookieSet);
    EXPECT_EQ(exchanges[1].remotePort, exchanges[0].remotePort) << "the connection was not kept";
}

TEST_F(ServiceExchangeTest, WhatTheClientEscapesArrivesIntact)
{
    struct TCase {
        std::string source;
        std::string translation;
    };
    const TCase cases[] = {
        {"cat\r\nbox",           ToShiftJis("猫; キャット\r\n箱")},           // CR LF as %0D%0A
        {"cat\nbox\rdog",        ToShiftJis("猫; キャット\r\n箱\r\n犬; ワンコ")}, // lone LF and CR as %0A and %0D
        {"x < y > \"z\"",        "x<y>\"z\""},                  // entities on the page, decoded by the client
        {"cat+box=1?",           ToShiftJis("猫+箱=1？")},      // "+", "=", "?" travel raw
        {"100% & #1",            ToShiftJis("100％と＃1")},     // the client's own replacements
        {"\t",                   ""},                           // an empty "before"
    };
    TIdHTTP client;
    for (const TCase& c : cases) {
        EXPECT_EQ(TranslateText(client, c.source), c.translation) << testing::PrintToString(c.source);
    }
    for (const TExchangeRecord& record : Records(std::size(cases))) {
        EXPECT_EQ(record.status, http::status::ok);
    }
}

TEST_F(ServiceExchangeTest, JapaneseTextTravelsAsRawShiftJisBytes)
{
    TIdHTTP client;
    EXPECT_EQ(TranslateText(client, ToShiftJis("「猫」の箱\r\n彼")), "\"cat\" of box\r\nhe; boyfriend");
    EXPECT_NE(TranslateText(client, ToShiftJis("猫")), FailureText());
}

} // namespace
