/*
 * Runs translation store and fetch requests against a local server and checks the raw reply
 * bodies. Each test builds a plain request from the token and braced fields, which Seal encrypts
 * and encodes before Send posts it as the "data" field. A reply starts with "0" when the request
 * is accepted, followed by the record on a fetch, and is "1" when it is refused or nothing is
 * found.
 */
#include "cipher/Cipher.h"
#include "server/ServerTest.h"

namespace velmora {
namespace {

class Translations : public ServerTest {
protected:
    std::string Send(const std::string& script, const std::string& data) {
        return Client().Post("/VelmoraPHPFiles/" + script, httplib::Params{{"data", data}})->body;
    }

    static std::string Seal(const std::string& plain) {
        return cipher::ToBase64(cipher::Encrypt(plain, cipher::Sha256(LocalServer::TRANSLATION_PASSPHRASE),
                                                cipher::FromHex(LocalServer::TRANSLATION_VECTOR).value()));
    }

    std::string Fetch(const std::string& plain) { return Send("Secured_RequestTranslation.php", Seal(plain)); }
    std::string Store(const std::string& plain) { return Send("Secured_CacheTranslation.php", Seal(plain)); }

    const std::string _token = LocalServer::TRANSLATION_TOKEN;
};

TEST_F(Translations, ARecordComesBackAsStoredForItsMapAndLanguage) {
    // The record itself holds "}{" and "{0}", so a server that split blindly at braces would cut
    // it short.
    const std::string record = "Tïtle}{0}\1hint>{" + std::string(20'000, 'x');
    EXPECT_EQ(Store(_token + "{map}{de}{old}{0}"), "0");
    EXPECT_EQ(Store(_token + "{map}{de}{" + record + "}{0}"), "0");
    EXPECT_EQ(Fetch(_token + "{map}{de}{0}"), "0" + record);
    EXPECT_EQ(Fetch(_token + "{map}{fr}{0}"), "1");
}

TEST_F(Translations, ForgedAndMalformedRequestsAreRefusedAndChangeNothing) {
    Store(_token + "{map}{de}{kept}{0}");
    const std::string wrongToken = "{x" + _token.substr(2);
    for (const std::string& plain :
         {wrongToken + "{map}{de}{x}{0}", _token + "{map}{de}{x}{1}", _token + "{map}{de}{0}", _token + "{map}{de}x{0}",
          _token + "{map{0}", _token, std::string()}) {
        EXPECT_EQ(Store(plain), "1") << plain;
    }
    // These go through Send unsealed, so they fail before there is any plain text to check.
    for (const char* data : {"", "not base64", "AAAA"}) EXPECT_EQ(Send("Secured_CacheTranslation.php", data), "1");
    EXPECT_EQ(Fetch(wrongToken + "{map}{de}{0}"), "1");
    EXPECT_EQ(Fetch(_token + "{map}{de}{0}"), "0kept");
}

}  // namespace
}  // namespace velmora
