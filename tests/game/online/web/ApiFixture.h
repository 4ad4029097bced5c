#pragma once

#include <string>

#include "game/online/web/WebApiManager.h"
#include "tests/game/online/web/StubServer.h"
#include "tests/game/online/web/WebFixture.h"

namespace zuli::webtest {

// A fresh WebApiManager over the fixture's request layer, against a server of the test's own
// that answers every path with `body` and `status`; each call two seconds after the last.
class ApiFixture : public WebFixture {
protected:
    void SetUp() override {
        WebFixture::SetUp();
        WebApiManager::DestroyInstance();
        web().SetClock([t = 0.0]() mutable { return t += 2; });
        Connect(stub.Url());
    }
    void TearDown() override {
        WebApiManager::DestroyInstance();
        WebFixture::TearDown();
    }
    WebApiManager& api() { return WebApiManager::Instance(); }

    std::string body = "{}";
    int status = 200;
    StubServer stub{[this](const httplib::Request&, httplib::Response& res) {
        res.status = status;
        res.set_content(body, "application/json");
    }};
};

}  // namespace zuli::webtest
