// SPDX-License-Identifier: GPL-3.0-or-later
// The application's start-up, settings and save-before-quit, on the offscreen platform with a
// temporary home (the reminders folder does not exist, so Tarvo is not authorised).
#include <Tarvo/App/AppDelegate.h>
#include <Tarvo/App/AppStore.h>
#include <Tarvo/App/Defaults.h>
#include <Tarvo/StatusItem/MainViewPanel.h>

#include <TarvoKit/Sync/CalendarIO.h>

#include <BraxCore/ManagedObjectContext.h>
#include <BraxCore/PersistentContainer.h>
#include <BraxCore/UserDefaults.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QSignalSpy>
#include <QThread>
#include <QUrl>

#include <WaitUntil.h>

#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace tarvo::app;

namespace {

// Makes every later insert into `table` of the database at `path` fail, as a full disk would.
void refuseInserts(const QString& path, const char* table) {
    // Opens a second connection to the store's file; the trigger lives in the file, so it also
    // stops the application's own connection from inserting.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    // The table name is quoted, and the raised message says "full", which the save-before-quit
    // test looks for in the error shown.
    const std::string sql = std::string("CREATE TRIGGER refuse BEFORE INSERT ON \"") + table +
                            "\" BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END;";
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << error;
    sqlite3_free(error);
    sqlite3_close(db);
}

// One delegate through start-up for the whole suite: start-up runs once per process.
class AppDelegateTest : public ::testing::Test {
protected:
    // The login-item and review hooks are replaced before start-up, so start-up does no real
    // desktop action; the wait uses waitUntil's default limit.
    static void SetUpTestSuite() {
        s_delegate = new AppDelegate;
        s_delegate->setLoginItemEnabled = [](bool enabled) {
            s_loginItemCalls.push_back(enabled);
            return true;
        };
        s_delegate->requestReview = [] { ++s_reviewRequests; };
        QSignalSpy launched(s_delegate, &AppDelegate::launchFinished);
        s_delegate->applicationDidFinishLaunching();
        ASSERT_TRUE(waitUntil([&] { return launched.count() == 1; })) << "start-up never finished";
    }
    static void TearDownTestSuite() {
        delete s_delegate;
        s_delegate = nullptr;
    }

    // Each test starts with zeroed counters; presentError records the message, and
    // confirmQuitAfterFailedSave answers with m_quitAnyway, which each test sets.
    void SetUp() override {
        s_loginItemCalls.clear();
        s_reviewRequests = 0;
        m_errorsShown = 0;
        m_alertsShown = 0;
        s_delegate->presentError = [this](const QString& message) {
            ++m_errorsShown;
            m_lastError = message;
            return false;
        };
        s_delegate->confirmQuitAfterFailedSave = [this] {
            ++m_alertsShown;
            return m_quitAnyway;
        };
    }

    // Static because the delegate outlives each test and the hooks set in SetUpTestSuite can only
    // reach static members.
    static inline AppDelegate* s_delegate = nullptr;
    static inline std::vector<bool> s_loginItemCalls;
    static inline int s_reviewRequests = 0;
    int m_errorsShown = 0;
    int m_alertsShown = 0;
    bool m_quitAnyway = false;
    QString m_lastError;
};

} // namespace

TEST_F(AppDelegateTest, StartUpWithoutAccessConfiguresWithoutRefreshing) {
    auto& defaults = brax::UserDefaults::standard();
    EXPECT_NE(s_delegate->managedContext(), nullptr);
    EXPECT_FALSE(tarvo::CalendarIO::shared().isAuthorized());
    // Not authorised, so start-up neither refreshes nor counts the launch.
    EXPECT_EQ(defaults.integer("LaunchCount"), 0); // no first refresh, no counted launch
    EXPECT_TRUE(defaults.boolValue("ShowListHeaders"));
    EXPECT_EQ(defaults.integer("ViewMode"), 1);
    EXPECT_EQ(defaults.integer("WindowWidth"), 381);
    EXPECT_TRUE(tarvo::CalendarIO::shared().shouldRefreshOnStoreChanged());

    // Index 26 is the 27th setting, the last of the application's own.
    const auto& table = registeredDefaults();
    // The application's 27 settings in their order, then those of later features.
    ASSERT_GE(table.size(), 27u);
    EXPECT_EQ(table.front().first, "LaunchAtLogin");
    EXPECT_EQ(table[26].first, "TableAlternatingRows");
}

TEST_F(AppDelegateTest, LaunchAtLoginFollowsOnlyItsKey) {
    auto& defaults = brax::UserDefaults::standard();
    // True, then an unrelated key, then false: exactly two calls, in that order, show that only
    // LaunchAtLogin changes reach the hook.
    defaults.set("LaunchAtLogin", true);
    defaults.set("LaunchCount", 2);
    defaults.set("LaunchAtLogin", false);
    // Its result is ignored; the comparison below decides.
    waitUntil([] { return s_loginItemCalls.size() >= 2; }, 2000);
    EXPECT_EQ(s_loginItemCalls, (std::vector<bool>{true, false}));
}

TEST_F(AppDelegateTest, EveryFifthLaunchAsksForARatingOnce) {
    auto& defaults = brax::UserDefaults::standard();
    defaults.set("AlreadyReviewed", false);
    // From 4, countLaunch makes this the fifth launch, which plans a request two seconds on.
    defaults.set("LaunchCount", 4);
    // Already recorded while the invitation is up: quitting then does not bring it back.
    bool recordedFirst = false;
    s_delegate->requestReview = [&] {
        ++s_reviewRequests;
        recordedFirst = brax::UserDefaults::standard().boolValue("AlreadyReviewed");
    };
    s_delegate->countLaunch();
    EXPECT_EQ(defaults.integer("LaunchCount"), 5);
    EXPECT_EQ(s_reviewRequests, 0); // not before 2 seconds
    ASSERT_TRUE(waitUntil([] { return s_reviewRequests == 1; }, 5000));
    // Asking resets the count to 0 and marks the rating as done.
    EXPECT_EQ(defaults.integer("LaunchCount"), 0);
    EXPECT_TRUE(defaults.boolValue("AlreadyReviewed"));
    EXPECT_TRUE(recordedFirst);

    // The rating is already marked, so the fifth launch is counted to 5 but asks nothing.
    defaults.set("LaunchCount", 4);
    s_delegate->countLaunch();
    // A request not planned leaves no mark: only the two seconds passing show that none comes.
    waitUntil([] { return false; }, 2500);
    EXPECT_EQ(s_reviewRequests, 1);
    EXPECT_EQ(defaults.integer("LaunchCount"), 5);
    // Puts back the plain hook that SetUpTestSuite installed.
    s_delegate->requestReview = [] { ++s_reviewRequests; };

    // The invitation's button opens the project's page.
    std::vector<QUrl> opened;
    // The real handler is kept and put back, so no browser opens and later tests see it unchanged.
    const auto openUrl = s_delegate->openUrlHandler;
    s_delegate->openUrlHandler = [&opened](const QUrl& url) {
        opened.push_back(url);
        return true;
    };
    const tarvo::app::PanelInvitation invitation = s_delegate->ratingInvitation();
    EXPECT_FALSE(invitation.text.isEmpty());
    invitation.accepted();
    s_delegate->openUrlHandler = openUrl;
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.front().host(), "tarvo.org");
}

TEST_F(AppDelegateTest, SaveBeforeQuitAsksOnlyWhenSavingFails) {
    // First with nothing to save: quitting goes ahead without a message.
    brax::ManagedObjectContext* context = s_delegate->managedContext();
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(s_delegate->applicationShouldTerminate(), AppDelegate::TerminateReply::terminateNow);
    EXPECT_EQ(m_errorsShown + m_alertsShown, 0);

    // A change that saves: quit still goes ahead and the context is left without changes.
    context->insertNewObject("List");
    EXPECT_EQ(s_delegate->applicationShouldTerminate(), AppDelegate::TerminateReply::terminateNow);
    EXPECT_FALSE(context->hasChanges());
    EXPECT_EQ(m_errorsShown + m_alertsShown, 0);

    // From here every insert into List fails. The failed save shows one error and one alert, and
    // with m_quitAnyway false quitting is cancelled with the change kept.
    refuseInserts(s_delegate->store()->container().storeFilePath(), "List");
    context->insertNewObject("List");
    m_quitAnyway = false;
    EXPECT_EQ(s_delegate->applicationShouldTerminate(),
              AppDelegate::TerminateReply::terminateCancel);
    EXPECT_EQ(m_errorsShown, 1);
    EXPECT_EQ(m_alertsShown, 1);
    EXPECT_TRUE(m_lastError.contains("full")) << m_lastError.toStdString();
    EXPECT_TRUE(context->hasChanges()) << "the unsaved changes must stay";

    // A save from the menu shows the error again but no quit alert: the alert belongs only to
    // quitting.
    s_delegate->saveAction();
    EXPECT_EQ(m_errorsShown, 2);
    EXPECT_EQ(m_alertsShown, 1);

    // Now the alert answers yes: the application quits despite the failed save, and the alert
    // count reaches 2.
    m_quitAnyway = true;
    EXPECT_EQ(s_delegate->applicationShouldTerminate(), AppDelegate::TerminateReply::terminateNow);
    EXPECT_EQ(m_alertsShown, 2);
}
