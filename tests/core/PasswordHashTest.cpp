/*
 * Pins how a password is kept in its fixed-size field and which texts match it. A stored field
 * starts with PASSWORD_HASH_MARK, then the salt, then the hash; a field holding plain text is
 * still matched as it stands until HashPlainPasswordField converts it. Tests that need known bytes
 * install FixedSalt as the salt source, which stays in force until the fixture resets it.
 */
#include "core/PasswordHash.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

void FixedSalt(unsigned char salt[PASSWORD_SALT_SIZE]) {
    for (int i = 0; i < PASSWORD_SALT_SIZE; ++i) salt[i] = static_cast<unsigned char>(i + 1);
}

// Going through unsigned char keeps a byte such as 0xbf at 191 where plain char is signed and
// would give -65.
std::vector<int> Bytes(const char* field) {
    std::vector<int> bytes;
    for (int i = 0; i < PASSWORD_FIELD_SIZE; ++i) bytes.push_back(static_cast<unsigned char>(field[i]));
    return bytes;
}

class PasswordHash : public ::testing::Test {
protected:
    // The salt source outlives a test, so a FixedSalt left behind would give the random salt test
    // two equal salts.
    void TearDown() override { SetPasswordSaltSource(nullptr); }
};

TEST_F(PasswordHash, StoresMarkSaltAndFifteenBytesOfPbkdf2) {
    SetPasswordSaltSource(FixedSalt);
    char field[PASSWORD_FIELD_SIZE];
    ASSERT_TRUE(StorePasswordInField("secret", field));
    const std::vector<int> expected = {0x01, 0x01, 0x02, 0x03, 0x04, 0xbf, 0xe4, 0x7d, 0x53, 0xbd,
                                       0x3a, 0x18, 0xc7, 0x2f, 0xf4, 0x34, 0x9f, 0x08, 0x50, 0x7a};
    EXPECT_EQ(Bytes(field), expected);
}

TEST_F(PasswordHash, TheRandomDeviceGivesEachSettingItsOwnSalt) {
    char first[PASSWORD_FIELD_SIZE];
    char second[PASSWORD_FIELD_SIZE];
    ASSERT_TRUE(StorePasswordInField("secret", first));
    ASSERT_TRUE(StorePasswordInField("secret", second));
    EXPECT_EQ(first[0], PASSWORD_HASH_MARK);
    EXPECT_NE(std::memcmp(first + 1, second + 1, PASSWORD_SALT_SIZE), 0);
    EXPECT_TRUE(PasswordMatchesField("secret", first));
    EXPECT_TRUE(PasswordMatchesField("secret", second));
}

TEST_F(PasswordHash, OnlyTheExactTextMatchesAndOnlyItsFirstTwentyCharactersCount) {
    char field[PASSWORD_FIELD_SIZE];
    ASSERT_TRUE(StorePasswordInField("secret", field));
    EXPECT_TRUE(PasswordMatchesField("secret", field));
    EXPECT_FALSE(PasswordMatchesField("Secret", field));
    EXPECT_FALSE(PasswordMatchesField("secret ", field));
    EXPECT_FALSE(PasswordMatchesField("", field));

    // Only a to t, the first twenty of the 26 letters, count, so a different tail still matches
    // while nineteen letters do not.
    ASSERT_TRUE(StorePasswordInField("abcdefghijklmnopqrstuvwxyz", field));
    EXPECT_TRUE(PasswordMatchesField("abcdefghijklmnopqrst", field));
    EXPECT_TRUE(PasswordMatchesField("abcdefghijklmnopqrstXYZ", field));
    EXPECT_FALSE(PasswordMatchesField("abcdefghijklmnopqrs", field));
}

TEST_F(PasswordHash, AnEmptyPasswordClearsTheField) {
    char field[PASSWORD_FIELD_SIZE];
    ASSERT_TRUE(StorePasswordInField("secret", field));
    ASSERT_TRUE(StorePasswordInField("", field));
    EXPECT_EQ(Bytes(field), std::vector<int>(PASSWORD_FIELD_SIZE, 0));
    EXPECT_FALSE(PasswordFieldIsSet(field));
}

TEST_F(PasswordHash, APlainTextFieldIsHashedInPlaceAndKeepsItsPassword) {
    SetPasswordSaltSource(FixedSalt);
    char field[PASSWORD_FIELD_SIZE] = {};
    std::memcpy(field, "secret", 6);
    EXPECT_TRUE(PasswordMatchesField("secret", field));   // as read, before hashing
    HashPlainPasswordField(field);
    EXPECT_EQ(field[0], PASSWORD_HASH_MARK);
    // Index 5 is the first hash byte, after one mark and four salt bytes; it equals the one a
    // direct store of the same password gives.
    EXPECT_EQ(field[5], static_cast<char>(0xbf));
    EXPECT_TRUE(PasswordMatchesField("secret", field));

    // Twenty characters fill the field without a terminating zero.
    char full[PASSWORD_FIELD_SIZE];
    std::memcpy(full, "ABCDEFGHIJKLMNOPQRST", PASSWORD_FIELD_SIZE);
    HashPlainPasswordField(full);
    EXPECT_TRUE(PasswordMatchesField("ABCDEFGHIJKLMNOPQRST", full));

    // An empty field must stay unset instead of becoming the hash of an empty password.
    char empty[PASSWORD_FIELD_SIZE] = {};
    HashPlainPasswordField(empty);
    EXPECT_FALSE(PasswordFieldIsSet(empty));
}

}  // namespace
