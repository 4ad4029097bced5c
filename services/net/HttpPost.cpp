/*
 * Sends one POST through libcurl and waits for the answer. The URL's scheme and host are checked
 * before any connection is made, and each call uses a handle of its own, so calls on different
 * threads share only the global set-up. Any HTTP status counts as sent; the caller judges it.
 */
#include "services/net/HttpPost.h"

#include <cctype>
#include <mutex>

#include <curl/curl.h>

namespace zuli::services {

namespace {

void InitOnce() {
    static std::once_flag once;
    // Several workers may post at the same moment; call_once makes the others wait until libcurl
    // is ready.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t Collect(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    // libcurl takes any count other than the one it passed as an error and ends the transfer.
    return size * count;
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The host of "scheme://host[:port]/...", brackets of an IPv6 address removed.
std::string HostOf(const std::string& url) {
    const size_t start = url.find("://");
    if (start == std::string::npos) return {};
    std::string rest = url.substr(start + 3);
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (const size_t at = rest.rfind('@'); at != std::string::npos) rest = rest.substr(at + 1);
    if (!rest.empty() && rest[0] == '[') return rest.substr(1, rest.find(']') - 1);
    return rest.substr(0, rest.find(':'));
}

}  // namespace

bool IsPlainHttpAllowed(const std::string& url) {
    const std::string host = Lower(HostOf(url));
    return host == "localhost" || host == "::1" || host.rfind("127.", 0) == 0;
}

HttpAnswer HttpPost(const std::string& url, const std::string& jsonBody,
                    const std::vector<std::pair<std::string, std::string>>& headers, const HttpSettings& settings) {
    HttpAnswer answer;
    const std::string scheme = Lower(url.substr(0, url.find("://")));
    if (scheme != "https" && !(scheme == "http" && IsPlainHttpAllowed(url))) {
        answer.error = "refused " + url + ": plain http only to a loopback address, https elsewhere";
        return answer;
    }
    InitOnce();
    CURL* curl = curl_easy_init();
    if (!curl) {
        answer.error = "the HTTP client could not start";
        return answer;
    }
    curl_slist* list = nullptr;
    for (const auto& [name, value] : headers) list = curl_slist_append(list, (name + ": " + value).c_str());
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    // libcurl does not copy this data, so jsonBody has to live until the transfer ends, as the
    // header list must.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, jsonBody.data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(jsonBody.size()));
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, list);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &answer.body);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, settings.connectTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, settings.totalTimeoutSeconds);
    // Keeps libcurl from using signals for its timeouts, which would not suit a program with
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings.extraCaFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, settings.extraCaFile.c_str());
    const CURLcode code = curl_easy_perform(curl);
    if (code == CURLE_OK) {
        answer.sent = true;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &answer.status);
    } else {
        answer.error = curl_easy_strerror(code);
        // A transfer that broke off may have delivered part of a body.
        answer.body.clear();
    }
    curl_slist_free_all(list);
    curl_easy_cleanup(curl);
    return answer;
}

}  // namespace zuli::services
