/*
 * Tests the commissioner password: the check before a guarded action, the internet league switch,
 * the entry of a new password and its storage in the league file. Each test queues its answers
 * first and then calls the function, which takes them prompt by prompt. The outcome is read from
 * the return value, the texts drawn and the password field of g_league. A fixed salt makes the
 * stored bytes repeatable.
 */
#include "ui/CommissionerPassword.h"

#include <cstring>

#include "core/PasswordHash.h"
#include "model/League.h"
#include "core/Folders.h"
#include "platform/File.h"
#include "season/screens/SeasonScreenFixture.h"

namespace {

// Fills the salt with 1, 2, 3 and so on, so that the same password gives the same field in every
// run.
void FixedSalt(unsigned char salt[PASSWORD_SALT_SIZE]) {
    for (int i = 0; i < PASSWORD_SALT_SIZE; ++i) salt[i] = static_cast<unsigned char>(i + 1);
}

class CommissionerPassword : public SeasonScreenTest {
protected:
    void SetUp() override {
        SeasonScreenTest::SetUp();
        // Has to be in place before a password is stored, as the salt becomes part of the field.
        SetPasswordSaltSource(FixedSalt);
    }
    void TearDown() override {
        // The salt source is set outside the fixture object, so without this the fixed salt would
        // outlast the test.
        SetPasswordSaltSource(nullptr);
        SeasonScreenTest::TearDown();
    }
    // Also turns the internet league on, since the check asks only when there is both such a
    // league and a password. A test that wants it off must reset the flag afterwards.
    void SetPassword(const char* password) {
        g_league->m_internetLeague = 1;
        ASSERT_TRUE(StorePasswordInField(password, g_league->m_commissionerPassword));
    }
    // Types one answer and confirms it. Answers pile up in the queue, so their order must match
    // the order of the prompts.
    static void Answer(const char* text) {
        Headless::QueueText(text);
        Headless::QueueKey(VK_RETURN);
    }
    static void Cancel() { Headless::QueueKey(VK_ESCAPE); }
    // Closes a message box. It has to follow the answer that brings the box up, or the box would
    // take the next answer's keys.
    static void PressOk() { Headless::QueueKey(VK_RETURN); }
    bool Asked(const char* prompt) const { return Drew(prompt); }
    // The 20 bytes at offset 291 of league.dat.
    static void ReadPasswordOnDisk(char* bytes) {
        CFile file;
        ASSERT_TRUE(file.Open(LeagueFilePath("league.dat"), CFile::modeRead | CFile::typeBinary));
        // Passes over the fields stored ahead of the password; the offset has to follow any change
        // to the layout of the league file.
        ASSERT_EQ(file.Seek(291, CFile::begin), 291);
        ASSERT_EQ(file.Read(bytes, PASSWORD_FIELD_SIZE), unsigned(PASSWORD_FIELD_SIZE));
    }
    // Built with an explicit length, so that zero bytes inside the field are compared too instead
    // of ending the string.
    std::string Field() const { return std::string(g_league->m_commissionerPassword, PASSWORD_FIELD_SIZE); }
};

TEST_F(CommissionerPassword, PassesAtOnceOutsideAnInternetLeagueOrWithoutAPassword) {
    EXPECT_TRUE(CheckCommissionerPassword());   // no password
    SetPassword("secret");
    g_league->m_internetLeague = 0;
    EXPECT_TRUE(CheckCommissionerPassword());
    EXPECT_FALSE(Asked("Please enter Password :"));
    // Nothing was put on the screen at all, not even a box without the prompt's text.
    EXPECT_EQ(Headless::PresentCount(), 0);
}

TEST_F(CommissionerPassword, TheRightAnswerPassesAndEveryWrongOneIsRefusedWithoutLimit) {
    SetPassword("secret");
    for (int i = 0; i < 5; ++i) {
        // Differs from the password only in the case of one letter, which is enough to be refused.
        Answer("Secret");
        PressOk();
        EXPECT_FALSE(CheckCommissionerPassword()) << "attempt " << i;
    }
    Answer("secret");
    EXPECT_TRUE(CheckCommissionerPassword());
    int refusals = 0;
    // Only drawings in a colour other than 0 count, so a copy of the line in colour 0 does not add
    // to the five.
    for (const CDrawnText& text : m_texts) refusals += text.m_text == "Incorrect Password !" && text.m_color != 0;
    EXPECT_EQ(refusals, 5);
    EXPECT_LE(Headless::PendingEvents(), 1);
}

TEST_F(CommissionerPassword, ACancelledPromptRefusesWithoutABox) {
    SetPassword("secret");
    Cancel();
    EXPECT_FALSE(CheckCommissionerPassword());
    Headless::QueueClose();
    EXPECT_FALSE(CheckCommissionerPassword());
    EXPECT_TRUE(Asked("Please enter Password :"));
    EXPECT_FALSE(Asked("Incorrect Password !"));
}

TEST_F(CommissionerPassword, TheAnswerIsTypedMasked) {
    SetPassword("secret");
    Answer("abc");
    PressOk();
    CheckCommissionerPassword();
    bool masked = false;
    for (const CDrawnText& text : m_texts) {
        // Looks at every text drawn, as the typed letters must not show up even inside a longer
        // line.
        EXPECT_EQ(std::string(text.m_text).find("abc"), std::string::npos) << text.m_text;
        // Three letters typed give three stars, with the underscore of the input line after them.
        masked = masked || text.m_text == "***_";
    }
    EXPECT_TRUE(masked);
}

TEST_F(CommissionerPassword, TheInternetSwitchAsksOnlyToGoOff) {
    // Without a password it turns over at each press.
    ToggleInternetLeague();
    EXPECT_EQ(g_league->m_internetLeague, 1);
    ToggleInternetLeague();
    EXPECT_EQ(g_league->m_internetLeague, 0);
    EXPECT_FALSE(Asked("Please enter Password :"));

    SetPassword("secret");
    // SetPassword has just turned the league on, so it is set back to test the way from off to on.
    g_league->m_internetLeague = 0;
    ToggleInternetLeague();   // on without a question
    EXPECT_EQ(g_league->m_internetLeague, 1);
    EXPECT_FALSE(Asked("Please enter Password :"));

    Answer("wrong");
    PressOk();
    ToggleInternetLeague();
    // A wrong answer and a cancelled prompt both leave the switch on; only the right password
    // turns it off.
    EXPECT_EQ(g_league->m_internetLeague, 1);
    Cancel();
    ToggleInternetLeague();
    EXPECT_EQ(g_league->m_internetLeague, 1);
    Answer("secret");
    ToggleInternetLeague();
    EXPECT_EQ(g_league->m_internetLeague, 0);
    EXPECT_TRUE(PasswordMatchesField("secret", g_league->m_commissionerPassword));   // kept
}

TEST_F(CommissionerPassword, ANewPasswordIsStoredAsItsSaltedHash) {
    g_league->m_internetLeague = 1;
    // The new password is asked for twice, and the last Enter closes the box that accepts it. With
    // no password set there is no prompt for an old one, so two answers are enough.
    Answer("secret");
    Answer("secret");
    PressOk();
    EnterNewCommissionerPassword();
    EXPECT_TRUE(Asked("Password accepted !"));
    EXPECT_FALSE(Asked("Enter old Password :"));
    // These bytes hold only for "secret" with the salt of FixedSalt. Values above 0x7f are written
    // as character literals, because an integer that does not fit a signed char is an error inside
    // braces.
    const char expected[PASSWORD_FIELD_SIZE] = {1, 1, 2, 3, 4, '\xbf', '\xe4', 0x7d, 0x53, '\xbd',
                                               0x3a, 0x18, '\xc7', 0x2f, '\xf4', 0x34, '\x9f', 0x08, 0x50, 0x7a};
    EXPECT_EQ(Field(), std::string(expected, PASSWORD_FIELD_SIZE));

    // The league file carries the hash at offset 291, never the typed text.
    ASSERT_TRUE(g_league->WriteFile());
    char onDisk[PASSWORD_FIELD_SIZE] = {};
    ReadPasswordOnDisk(onDisk);
    EXPECT_EQ(std::string(onDisk, PASSWORD_FIELD_SIZE), std::string(expected, PASSWORD_FIELD_SIZE));
}

TEST_F(CommissionerPassword, ChangingItNeedsTheOldOneAndTwoEqualAnswers) {
    SetPassword("secret");
    const std::string before = Field();
    // A wrong old password ends the entry at once, so one answer and one Enter use up the script.
    Answer("wrong");
    PressOk();
    EnterNewCommissionerPassword();
    EXPECT_TRUE(Asked("Incorrect Password !"));
    EXPECT_FALSE(Asked("Enter new Password :"));
    EXPECT_EQ(Field(), before);

    // Passes the old password but gives two different new ones, which leaves the field as it was.
    Answer("secret");
    Answer("one");
    Answer("two");
    PressOk();
    EnterNewCommissionerPassword();
    EXPECT_TRUE(Asked("Verification failed !"));
    EXPECT_TRUE(Asked("Please try again."));
    EXPECT_EQ(Field(), before);

    Answer("secret");
    Answer("newer");
    Answer("newer");
    PressOk();
    EnterNewCommissionerPassword();
    EXPECT_TRUE(PasswordMatchesField("newer", g_league->m_commissionerPassword));
    // The old password must stop working, not just the new one start.
    EXPECT_FALSE(PasswordMatchesField("secret", g_league->m_commissionerPassword));
    EXPECT_LE(Headless::PendingEvents(), 1);
}

TEST_F(CommissionerPassword, EscAtAnyPromptChangesNothingAndShowsNoBox) {
    SetPassword("secret");
    const std::string before = Field();
    for (int cancelAt = 0; cancelAt < 3; ++cancelAt) {
        // Texts gather over the calls, so each round starts empty and its checks see only its own
        // boxes.
        m_texts.clear();
        const char* answers[] = {"secret", "newer", "newer"};
        // Answers the prompts before the cancelled one: with cancelAt 2 the old and the new
        // password are given, and Esc falls on the repetition.
        for (int i = 0; i < cancelAt; ++i) Answer(answers[i]);
        Cancel();
        EnterNewCommissionerPassword();
        EXPECT_EQ(Field(), before) << "cancelled at prompt " << cancelAt;
        EXPECT_FALSE(Asked("Password accepted !")) << cancelAt;
        EXPECT_FALSE(Asked("Incorrect Password !")) << cancelAt;
        EXPECT_FALSE(Asked("Verification failed !")) << cancelAt;
        EXPECT_LE(Headless::PendingEvents(), 1);
    }
}

TEST_F(CommissionerPassword, TwoEmptyAnswersRemoveThePassword) {
    SetPassword("secret");
    Answer("secret");
    Answer("");
    Answer("");
    PressOk();
    EnterNewCommissionerPassword();
    EXPECT_TRUE(Asked("Password accepted !"));
    // A field of zero bytes means that no password is set, which is why the switch below goes off
    // without asking.
    EXPECT_EQ(Field(), std::string(PASSWORD_FIELD_SIZE, '\0'));
    ToggleInternetLeague();   // off without a question now
    EXPECT_EQ(g_league->m_internetLeague, 0);
}

TEST_F(CommissionerPassword, AnOldPlainTextPasswordOpensAndIsSavedHashed) {
    std::memset(g_league->m_commissionerPassword, 0, PASSWORD_FIELD_SIZE);
    // Copies the six letters without a terminator; the zeros set before end the text.
    std::memcpy(g_league->m_commissionerPassword, "secret", 6);
    g_league->m_internetLeague = 1;
    ASSERT_TRUE(g_league->WriteFile());

    CLeague reread;
    CLeague* saved = g_league;
    // The check works on g_league, so the pointer is turned to the league just read.
    g_league = &reread;
    reread.ReadFile();
    // The plain text has already given way to a hash once the file is read, before anyone has
    // typed the password.
    EXPECT_EQ(reread.m_commissionerPassword[0], PASSWORD_HASH_MARK);
    Answer("secret");
    EXPECT_TRUE(CheckCommissionerPassword());
    ASSERT_TRUE(reread.WriteFile());
    // Put back before the local league goes out of scope, as the fixture's TearDown still follows.
    g_league = saved;

    char onDisk[PASSWORD_FIELD_SIZE] = {};
    ReadPasswordOnDisk(onDisk);
    // The file is read again after the second write, which shows that the hash has replaced the
    // plain text on disk as well.
    EXPECT_EQ(onDisk[0], PASSWORD_HASH_MARK);
    EXPECT_TRUE(PasswordMatchesField("secret", onDisk));
}

}  // namespace
