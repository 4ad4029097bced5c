/*
 * Decides whether a server address may be used, working on the scheme and host that libcurl's URL
 * parser extracts instead of searching the raw text. Both public checks share Parse and one
 * loopback test, and a URL that cannot be parsed fails both.
 */
#include "game/online/web/WebSettings.h"

#include <curl/curl.h>

#include <memory>

namespace zuli {

namespace {

struct UrlParts {
    std::string scheme;
    std::string host;
};

bool Parse(const std::string& url, UrlParts& parts) {
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> handle(curl_url(), curl_url_cleanup);
    if (!handle || curl_url_set(handle.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return false;
    char* scheme = nullptr;
    char* host = nullptr;
    const bool ok = curl_url_get(handle.get(), CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
                    curl_url_get(handle.get(), CURLUPART_HOST, &host, 0) == CURLUE_OK;
    if (ok) {
        parts.scheme = scheme;
        parts.host = host;
    }
    // Freed on both paths: the scheme may have been read even though the host was not, and
    // curl_free accepts null.
    curl_free(scheme);
    curl_free(host);
    return ok;
}

// A name such as 127.example.com begins like a loopback address, but its letters fail the
// digits-and-dots test.
bool IsLoopbackHost(const std::string& host) {
    if (host == "localhost" || host == "[::1]" || host == "::1") return true;
    return host.rfind("127.", 0) == 0 && host.find_first_not_of("0123456789.") == std::string::npos;
}

}  // namespace

bool IsLoopbackUrl(const std::string& url) {
    UrlParts parts;
    return Parse(url, parts) && IsLoopbackHost(parts.host);
}

std::string RefusedUrlReason(const std::string& url) {
    UrlParts parts;
    if (!Parse(url, parts)) return "not a valid URL: " + url;
    if (parts.scheme == "https") return {};
    if (parts.scheme == "http") {
        if (IsLoopbackHost(parts.host)) return {};
        return "plain http is sent only to a loopback address, not to " + parts.host;
    }
    return "the game server is reached over https or http, not " + parts.scheme;
}

}  // namespace zuli
