#pragma once
#include <cstdint>

#include "platform/String.h"

// The commissioner password is kept in its 20-byte field of the league record as a salted hash:
// byte 0 the mark 0x01 (no typed password starts with it), bytes 1 to 4 a salt from the system's
// random device, bytes 5 to 19 the first 15 bytes of PBKDF2-HMAC-SHA256 over the typed text's
// first 20 characters. A field whose byte 0 is zero holds no password.
constexpr int PASSWORD_FIELD_SIZE = 20;
constexpr int PASSWORD_SALT_SIZE = 4;
constexpr unsigned char PASSWORD_HASH_MARK = 0x01;

// Where new salts come from; the random device unless a test sets its own (null restores it).
using PasswordSaltSource = void (*)(unsigned char salt[PASSWORD_SALT_SIZE]);
void SetPasswordSaltSource(PasswordSaltSource source);

bool PasswordFieldIsSet(const char field[PASSWORD_FIELD_SIZE]);
// Hashes the text into the field with a new salt; an empty text clears the field (no password).
// False, with the field unchanged, when no salt or hash could be had.
bool StorePasswordInField(const CString& password, char field[PASSWORD_FIELD_SIZE]);
// True when the typed text is the password the field holds (compared as at most 20 characters).
bool PasswordMatchesField(const CString& typed, const char field[PASSWORD_FIELD_SIZE]);
// A field from an older league file that holds the password as plain text is hashed in place,
// so that the next write of the league stores the hash.
void HashPlainPasswordField(char field[PASSWORD_FIELD_SIZE]);
