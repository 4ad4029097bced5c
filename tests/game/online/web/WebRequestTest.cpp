/*
 * Drives WebRequest over real loopback connections to a stub server and checks what was sent,
 * which callback ran and what state was left behind. Each test builds a stub with a handler,
 * points the request layer at it with Connect, then sends through Send, which pumps until nothing
 * is in flight. After that the test can read the outcome, the stub's record of requests and the
 * fixture's busy, status and log records without waiting further. The duplicate window also
 * applies between the calls of a test, so cases that repeat a path pass a gap of 0.
 */
#include <chrono>
#include <optional>
#include <thread>

#include "tests/game/online/web/StubServer.h"
#include "tests/game/online/web/WebFixture.h"

namespace zuli::webtest {
namespace {

using Json = WebRequest::Json;

// Both fields empty means that neither callback ran, which is the expected end for an answer that
// cannot be parsed.
struct Outcome {
    std::optional<Json> answer;
    std::optional<std::string> exception;
};

class WebRequestTest : public WebFixture {
protected:
    // The gap is the duplicate window in seconds. At the default of 1, a second Send of the same
    // path straight after the first is dropped.
    Outcome Send(const std::string& path, const std::string& body = "{}", float gap = 1.0f,
                 const std::string& key = {}) {
        // Shared ownership keeps the outcome alive for the callbacks even if PumpIdle times out
        // and Send returns before they run.
        auto out = std::make_shared<Outcome>();
        web().RequestAsync(
            path, body, [out](const Json& j) { out->answer = j; }, [out](const std::string& b) { out->exception = b; },
            gap, key);
        EXPECT_TRUE(PumpIdle());
        return *out;
    }
};

TEST_F(WebRequestTest, PostsTheBodyWithTheSessionKeyAndHandsTheAnswerToTheMainThread) {
    StubServer stub([](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"coin":5})", "application/json");
    });
    Connect(stub.Url());

    Outcome first = Send("zuli/auth/load");
    // Setting the key between the two calls lets one test show a request without it and one with
    // it.
    web().SetSessionKey("key-1");
    Outcome second = Send("zuli/stage/result", R"({"score":3})", 1.0f, "run-7");

    ASSERT_TRUE(first.answer && second.answer);
    EXPECT_EQ((*second.answer)["coin"], 5);
    const auto seen = stub.seen();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].authorization, "") << "no session key before login";
    EXPECT_EQ(seen[0].idempotencyKey, "");
    EXPECT_EQ(seen[1].path, "zuli/stage/result");
    EXPECT_EQ(seen[1].body, R"({"score":3})");
    EXPECT_EQ(seen[1].authorization, "key-1");
    EXPECT_EQ(seen[1].contentType, "application/json");
    EXPECT_EQ(seen[1].idempotencyKey, "run-7");
    // Each call switches the busy state on and then off, so two calls one after the other give two
    // pairs.
    EXPECT_EQ(busy, (std::vector<bool>{true, false, true, false}));
    EXPECT_FALSE(web().IsNetworkError());
    EXPECT_EQ(statusEvents, 2) << "one event per write of the flag, also when unchanged";
}

// A server named with --server may be anyone's: an answer nested deeper than any record is
// refused while it is read, like one that is not JSON: no callback, the network is fine.
TEST_F(WebRequestTest, AnAnswerNestedTooDeepEndsTheCallWithoutACallback) {
    // The brackets balance, so the text is well-formed JSON and its depth is the one reason to
    // refuse it.
    const std::string tower = std::string(40000, '[') + std::string(40000, ']');
    for (const std::string& body : {std::string("not json"), R"({"data":)" + tower + "}"}) {
        StubServer stub([&](const httplib::Request&, httplib::Response& res) { res.set_content(body, "application/json"); });
        Connect(stub.Url());
        Outcome out = Send("zuli/auth/load", "{}", 0.0f);  // no duplicate window between the cases
        EXPECT_FALSE(out.answer) << body.substr(0, 20);
        EXPECT_FALSE(out.exception) << body.substr(0, 20);
        EXPECT_FALSE(web().IsNetworkError());
    }
}

TEST_F(WebRequestTest, DuplicateCallsInsideTheWindowAreDroppedAgainstTheLastSentPathOnly) {
    StubServer stub([](const httplib::Request&, httplib::Response& res) { res.set_content("{}", "application/json"); });
    Connect(stub.Url());

    // Of the six calls five reach the server. The second zuli/a repeats the last sent path and is
    // dropped; the later one is sent because zuli/b came between.
    Outcome a1 = Send("zuli/a");
    Outcome a2 = Send("zuli/a");
    Send("zuli/b");
    Send("zuli/a");
    Send("zuli/rank/get", "{}", 0.1f);
    // 150 ms is longer than the 0.1 s window, so the same path goes out again.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    Send("zuli/rank/get", "{}", 0.1f);

    // A dropped call still answers, so a caller waiting for its callback is not left hanging. The
    // type of the value tells the two cases apart: an object from the server, a string for the
    // dropped call.
    ASSERT_TRUE(a1.answer && a2.answer);
    EXPECT_TRUE(a1.answer->is_object());
    EXPECT_TRUE(a2.answer->is_string()) << "a dropped call completes with an empty string value";
    EXPECT_FALSE(a2.exception);
    EXPECT_EQ(stub.seen().size(), 5u);
    EXPECT_TRUE(Logged("중복된 API요청을 무시합니다. zuli/a"));
    EXPECT_EQ(web().lastCallAPI, "zuli/rank/get");
}

// Every way a call can fail, against the tests' own server.
TEST_F(WebRequestTest, FailedCallsTakeTheFailurePathAndReachTheExceptionCallback) {
    struct Case {
        const char* name;
        StubServer::Handler handler;
        bool exception;  // the caller hears of it
        bool networkError;
    };
    const Case cases[] = {
        {"500", [](auto&, auto& res) { res.status = 500; res.set_content("oops", "text/plain"); }, true, true},
        {"401", [](auto&, auto& res) { res.status = 401; }, true, true},
        {"not-json", [](auto&, auto& res) { res.set_content("<html>", "text/html"); }, false, false},
        {"slow", [](auto&, auto& res) {
             // The handler sleeps well past the 400 ms total timeout given to Connect below, so
             // the client gives up first.
             std::this_thread::sleep_for(std::chrono::milliseconds(1500));
             res.set_content("{}", "application/json");
         }, true, true},
        {"truncated", [](auto&, auto& res) {
             // The header promises 100 bytes, but the provider writes 9 and returns false, which
             // ends the transfer early. The part that arrived must not be handed on as an answer.
             res.set_content_provider(100, "application/json", [](size_t, size_t, httplib::DataSink& sink) {
                 sink.write("{\"coin\":1", 9);
                 return false;
             });
         }, true, true},
    };
    // The path contains the case name, so the duplicate window does not swallow a case that
    // follows quickly on another.
    for (const Case& c : cases) {
        StubServer stub(c.handler);
        Connect(stub.Url(), 400);
        // These two are cleared for each case so that the counts below belong to one call. The log
        // lines are kept, because the check after the loop searches those of all the cases.
        busy.clear();
        statusEvents = 0;
        Outcome o = Send(std::string("zuli/") + c.name);
        EXPECT_FALSE(o.answer) << c.name;
        EXPECT_EQ(o.exception.has_value(), c.exception) << c.name;
        EXPECT_EQ(web().IsNetworkError(), c.networkError) << c.name;
        EXPECT_EQ(busy, (std::vector<bool>{true, false})) << c.name;
        EXPECT_EQ(statusEvents, 1) << c.name;
        if (c.name == std::string("500")) {
            EXPECT_EQ(*o.exception, "oops");
        }
    }
    for (const std::string& l : lines) EXPECT_EQ(l.find("oops"), std::string::npos) << "a body in the log: " << l;
}

TEST_F(WebRequestTest, ServerNotRunningOrPlainHttpToAnotherHostFails) {
    // The three addresses fail for different reasons: nothing listens on the port, plain http goes
    // to a host that is not loopback, and the scheme is not http at all. All of them must end in
    // the exception callback with the network flag set.
    for (const std::string& url : {"http://127.0.0.1:" + std::to_string(ClosedPort()) + "/",
                                  std::string("http://example.com/"), std::string("ftp://127.0.0.1/")}) {
        Connect(url);
        Outcome o = Send("zuli/version", "{}", 0.0f);
        EXPECT_FALSE(o.answer) << url;
        ASSERT_TRUE(o.exception) << url;
        EXPECT_TRUE(web().IsNetworkError()) << url;
    }
    // Either wording of a refused connection is accepted, since the text depends on the library
    // underneath.
    EXPECT_TRUE(Logged("Connection refused") || Logged("Couldn't connect"));
    EXPECT_TRUE(Logged("plain http is sent only to a loopback address"));
}

TEST_F(WebRequestTest, An401StartsOneReLoginWithTheCurrentIdTokenAndDoesNotRepeatTheCall) {
    StubServer stub([](auto&, auto& res) { res.status = 401; });
    Connect(stub.Url());
    std::vector<std::string> logins;
    // The token is asked for through a callback, so the re-login gets the value current at the
    // time of the 401.
    web().SetIdTokenSource([] { return std::string("id-token-2"); });
    web().SetReLogin([&](const std::string& token) { logins.push_back(token); });

    Outcome o = Send("zuli/auth/load");
    // The login path is refused with a 401 as well. If that started another login, a server that
    // keeps refusing would cause an endless chain.
    Send("zuli/auth/login");

    EXPECT_TRUE(o.exception);
    EXPECT_EQ(logins, std::vector<std::string>{"id-token-2"}) << "a refused login starts no other";
    // Two requests for two sends: the refused load call was not sent again.
    EXPECT_EQ(stub.seen().size(), 2u);
    EXPECT_TRUE(Logged("세션키가 만료되어 초기화 되어 다시 요청합니다."));
}

TEST_F(WebRequestTest, SeveralCallsAreInFlightAtOnce) {
    StubServer stub([](auto&, auto& res) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        res.set_content("{}", "application/json");
    });
    Connect(stub.Url());
    int answers = 0;
    const auto start = std::chrono::steady_clock::now();
    // The paths differ so that the duplicate window lets all four through. The callbacks run
    // inside PumpIdle on this thread, so the plain counter needs no lock.
    for (int i = 0; i < 4; ++i) web().RequestAsync("zuli/p" + std::to_string(i), "{}", [&](const Json&) { ++answers; });
    ASSERT_TRUE(PumpIdle());
    EXPECT_EQ(answers, 4);
    // One after another, four answers of 300 ms would take at least 1200 ms, so finishing under
    // 1100 ms proves that they overlapped.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1100));
}

}  // namespace
}  // namespace zuli::webtest
