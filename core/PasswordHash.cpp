/*
 * Turns a password into a salted digest that fits the league record's field and checks typed text
 * against it. Storing draws a salt and digests the text with it; matching takes the salt back out
 * of the field and digests the typed text the same way. Byte 0 picks the path: zero for no
 * password, the mark for a hash, anything else for plain text.
 */
#include "core/PasswordHash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <sys/random.h>

#include <cstring>

#include "core/Helpers.h"

namespace {

constexpr int PASSWORD_TEXT_LIMIT = 20;
// 20 bytes less 1 for the mark and 4 for the salt leaves 15.
constexpr int PASSWORD_DIGEST_SIZE = PASSWORD_FIELD_SIZE - 1 - PASSWORD_SALT_SIZE;
// The field doesn't record this count, so changing it makes the hashes already stored stop
// matching.
constexpr int PASSWORD_ITERATIONS = 100000;

PasswordSaltSource g_saltSource = nullptr;

// The salt never comes from the game's own rand: its sequence decides games.
bool DrawSalt(unsigned char salt[PASSWORD_SALT_SIZE]) {
    if (g_saltSource) {
        g_saltSource(salt);
        return true;
    }
    return getrandom(salt, PASSWORD_SALT_SIZE, 0) == PASSWORD_SALT_SIZE;
}

bool Digest(const CString& password, const unsigned char salt[PASSWORD_SALT_SIZE],
            unsigned char digest[PASSWORD_DIGEST_SIZE]) {
    const CString text = password.Left(PASSWORD_TEXT_LIMIT);
    return PKCS5_PBKDF2_HMAC(text.c_str(), text.GetLength(), salt, PASSWORD_SALT_SIZE, PASSWORD_ITERATIONS,
                             EVP_sha256(), PASSWORD_DIGEST_SIZE, digest) == 1;
}

}  // namespace

void SetPasswordSaltSource(PasswordSaltSource source) { g_saltSource = source; }

bool PasswordFieldIsSet(const char field[PASSWORD_FIELD_SIZE]) { return field[0] != 0; }

bool StorePasswordInField(const CString& password, char field[PASSWORD_FIELD_SIZE]) {
    if (password.IsEmpty()) {
        std::memset(field, 0, PASSWORD_FIELD_SIZE);
        return true;
    }
    unsigned char salt[PASSWORD_SALT_SIZE];
    unsigned char digest[PASSWORD_DIGEST_SIZE];
    // Salt and digest are made in locals before the field is touched, so when
    // HashPlainPasswordField fails here the plain text stays and still matches as such.
    if (!DrawSalt(salt) || !Digest(password, salt, digest)) return false;
    field[0] = static_cast<char>(PASSWORD_HASH_MARK);
    std::memcpy(field + 1, salt, PASSWORD_SALT_SIZE);
    std::memcpy(field + 1 + PASSWORD_SALT_SIZE, digest, PASSWORD_DIGEST_SIZE);
    return true;
}

bool PasswordMatchesField(const CString& typed, const char field[PASSWORD_FIELD_SIZE]) {
    // Without a password only an empty entry matches.
    if (!PasswordFieldIsSet(field)) return typed.IsEmpty();
    if (static_cast<unsigned char>(field[0]) != PASSWORD_HASH_MARK)
        return typed.Left(PASSWORD_TEXT_LIMIT) == FieldToText(field, PASSWORD_FIELD_SIZE);
    unsigned char salt[PASSWORD_SALT_SIZE];
    unsigned char digest[PASSWORD_DIGEST_SIZE];
    std::memcpy(salt, field + 1, PASSWORD_SALT_SIZE);
    if (!Digest(typed, salt, digest)) return false;
    return CRYPTO_memcmp(digest, field + 1 + PASSWORD_SALT_SIZE, PASSWORD_DIGEST_SIZE) == 0;
}

void HashPlainPasswordField(char field[PASSWORD_FIELD_SIZE]) {
    if (!PasswordFieldIsSet(field) || static_cast<unsigned char>(field[0]) == PASSWORD_HASH_MARK) return;
    StorePasswordInField(FieldToText(field, PASSWORD_FIELD_SIZE), field);
}
