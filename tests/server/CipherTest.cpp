#include <gtest/gtest.h>

#include "cipher/Cipher.h"

namespace velmora::cipher {
namespace {

TEST(Cipher, AgreesWithThePublishedTestVectors) {
    EXPECT_EQ(ToHex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");

    const std::string key = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4").value();
    const std::string vector = FromHex("000102030405060708090A0B0C0D0E0F").value();
    const std::string plain = FromHex("6bc1bee22e409f96e93d7e117393172a").value();
    const std::string encrypted = Encrypt(plain, key + "ignored", vector);
    EXPECT_EQ(ToHex(encrypted.substr(0, 16)), "f58c4c04d6e5f1ba779eabfb5f7bfbd6");
    EXPECT_EQ(Decrypt(encrypted, key, vector), plain);
    EXPECT_EQ(ToBase64(Encrypt("", key, vector)).size(), 24u);
    EXPECT_FALSE(Decrypt(encrypted.substr(0, 16), key, vector));
    EXPECT_THROW(Encrypt(plain, key.substr(1), vector), std::invalid_argument);
}

TEST(Cipher, TextFormsRoundTripAndRefuseWhatIsMalformed) {
    for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"\xfb\xff\xfe", "+//+"}}) {
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(text), bytes);
    }
    for (const char* text : {"Zg", "Z===", "Zg=a", "Zg==Zg==", " Zg="}) EXPECT_FALSE(FromBase64(text)) << text;
    for (const char* text : {"a", "0g", "-1"}) EXPECT_FALSE(FromHex(text)) << text;
}

}  // namespace
}  // namespace velmora::cipher
