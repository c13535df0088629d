// The program's shell: which windows show, how they close, the exit question's real message box,
// a save that fails, the multiplication screen and the coin timer.
#include "Driver.h"
#include "Fakes.h"
#include "app/Program.h"
#include "app/QtCoinTimer.h"
#include "app/SoundFiles.h"
#include "app/WindowHost.h"
#include "platform/DesktopIdentity.h"
#include "platform/MessageDialogs.h"
#include "screens/ScreenList.h"

#include "ScratchFolder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

using namespace stolbik;

namespace {

// Runs the real Program in a scratch folder, with the message boxes scripted and the sounds only
// recorded. Score files are reached by bare name, so a test can prepare or inspect them through
// the working directory.
class Shell : public ScratchFolderTest {
  protected:
    void SetUp() override {
        ScratchFolderTest::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function. Without this check
        // the program would start although its scratch folder was not ready.
        if (HasFatalFailure()) return;
        program.emplace(ProgramOverrides{&dialogs, &sound});
        program->start();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&program->window(ScreenId::Vych)));
    }
    void TearDown() override {
        // The program goes first, so that none of its windows or timers is still alive when the
        // base fixture takes its folder down.
        program.reset();
        ScratchFolderTest::TearDown();
    }

    ScreenWindow& window(ScreenId id) const { return program->window(id); }
    void click(ScreenId id, std::string_view name) const {
        driver::click(window(id), program->screen(id).controls(), name);
    }
    // Lists the visible windows in the fixed order Vych, Sum, Umn. Comparing the whole list also
    // proves that the windows not named in it are hidden.
    std::vector<ScreenId> shown() const {
        std::vector<ScreenId> ids;
        for (ScreenId id : {ScreenId::Vych, ScreenId::Sum, ScreenId::Umn})
            if (window(id).isVisible()) ids.push_back(id);
        return ids;
    }

    ScriptedDialogs dialogs;
    SilentSound sound;
    // Declared after dialogs and sound because it is given their addresses: members are destroyed
    // in reverse order, so both outlive the program. Optional, so that SetUp can build it once the
    // folder is entered.
    std::optional<Program> program;
};

} // namespace

TEST_F(Shell, StartsOnTheSubtractionScreenAloneWithTheScreensTitles) {
    EXPECT_EQ(shown(), std::vector<ScreenId>{ScreenId::Vych});
    EXPECT_EQ(window(ScreenId::Vych).windowTitle(), "Вычитание");
    EXPECT_EQ(window(ScreenId::Sum).windowTitle(), "Сложение чисел");
    EXPECT_EQ(window(ScreenId::Umn).windowTitle(), "Умножение");
    EXPECT_EQ(window(ScreenId::Vych).geometry(), QRect(0, 0, 1366, 768));
}

TEST_F(Shell, AFolderNamedAtTheStartIsInEveryWindowsTitle) {
    program->nameFolder("маша");
    EXPECT_EQ(window(ScreenId::Vych).windowTitle(), "Вычитание — маша");
    EXPECT_EQ(window(ScreenId::Sum).windowTitle(), "Сложение чисел — маша");
    EXPECT_EQ(window(ScreenId::Umn).windowTitle(), "Умножение — маша");
}

// The window is given the drawings a window system draws it with (up to 64 pixels at the display's
// pixel ratio), not the larger ones, which would only be decoded at the start.
TEST_F(Shell, EveryWindowShowsTheProgramsIconAndNamesItsDesktopEntry) {
    const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
    const double ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    // The limit grows with the display. At ratio 1 it is 64, so 16 to 64 must be there and 128 and
    // 256 must not; at ratio 2 it is 128, and only 256 must be missing.
    for (const int side : {16, 22, 24, 32, 48, 64, 128, 256})
        EXPECT_EQ(sizes.contains(QSize(side, side)), side <= 64 * ratio) << side << " px";
    for (ScreenId id : {ScreenId::Vych, ScreenId::Sum, ScreenId::Umn})
        EXPECT_FALSE(window(id).windowIcon().isNull());
    EXPECT_EQ(QGuiApplication::desktopFileName().toStdString(), appId);
}

TEST_F(Shell, TheAdditionEntryReplacesTheScreenAndTheDisabledEntriesDoNothing) {
    // Neither click may change anything, so one look at the visible windows after both is enough.
    click(ScreenId::Vych, "ImUmn");
    click(ScreenId::Vych, "ImDelen");
    EXPECT_EQ(shown(), std::vector<ScreenId>{ScreenId::Vych});
    click(ScreenId::Vych, "ImSum");
    EXPECT_EQ(shown(), std::vector<ScreenId>{ScreenId::Sum});
    EXPECT_EQ(window(ScreenId::Sum).geometry(), QRect(0, 0, 1366, 768));
}

TEST_F(Shell, ClosingTheMainWindowSavesAsTheExitQuestionDoesAndEnds) {
    // A player has to be chosen before there is a score file to write: subtraction and then ImA
    // lead to AV.txt. The folder starts empty, so the score saved is 0.
    click(ScreenId::Vych, "ImMin");
    click(ScreenId::Vych, "ImA");
    window(ScreenId::Vych).close();
    EXPECT_TRUE(program->host().ended());
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(read("AV.txt"), "0");
    EXPECT_TRUE(dialogs.questions.empty()) << "the window system's close asks nothing";
}

TEST_F(Shell, ClosingAnotherScreenOnlyHidesItUnlessNothingWouldBeLeft) {
    // Shown through the host, because its menu entry does nothing here. The subtraction window
    // stays visible beside it, so closing this one must not end the program.
    program->host().show(ScreenId::Umn);
    window(ScreenId::Umn).close();
    EXPECT_EQ(shown(), std::vector<ScreenId>{ScreenId::Vych});
    EXPECT_FALSE(program->host().ended());

    // with the main window hidden, the addition screen is all there is: closing it must not leave an
    // invisible program running
    click(ScreenId::Vych, "ImSum");
    // ImSum has hidden the subtraction window, so this close takes away the last visible one and
    // has to end the program as well.
    window(ScreenId::Sum).close();
    EXPECT_TRUE(shown().empty());
    EXPECT_TRUE(program->host().ended());
}

TEST_F(Shell, ExitAnsweredYesEndsTheEventLoop) {
    dialogs.answers = {true};
    // Queued before exec() so that the click happens inside the running loop: a request to quit
    // made before the loop starts would have no effect on it.
    QTimer::singleShot(0, [this] { click(ScreenId::Vych, "Button1"); });
    // Exit code 1 makes a hang show up as a failed comparison with 0 below.
    QTimer::singleShot(5000, [] { QCoreApplication::exit(1); }); // in case it never ends
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(shown().empty());
}

TEST_F(Shell, ExitFromTheMenuWritesNothingAndEnds) {
    // No player has been chosen yet, so the question is still asked but there is no score to save,
    // and the folder must stay empty.
    dialogs.answers = {true};
    click(ScreenId::Vych, "Button1");
    EXPECT_EQ(dialogs.questions.size(), 1u);
    EXPECT_TRUE(program->host().ended());
    EXPECT_TRUE(QDir().entryList(QDir::Files).isEmpty());
}

TEST_F(Shell, AFailedSaveAfterYesOffersToTryAgainOrToLeave) {
    // A folder under the score file's name makes the save fail whatever rights the user has, root
    // included.
    ASSERT_TRUE(QDir().mkdir("AV.txt"));
    click(ScreenId::Vych, "ImMin");
    click(ScreenId::Vych, "ImA");

    // No: the error is shown and the screen stays.
    dialogs.answers = {false};
    // The score is saved on No as well, so the failure shows here too. As the child is staying, it
    // is only reported and no second try is offered.
    click(ScreenId::Vych, "Button1");
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_NE(dialogs.errors[0].find("\"AV.txt\""), std::string::npos) << dialogs.errors[0];
    EXPECT_NE(dialogs.errors[0].find("Папка: " + QDir::currentPath().toStdString()), std::string::npos);
    EXPECT_NE(dialogs.errors[0].find("Причина: под этим именем папка, а не файл."), std::string::npos);
    EXPECT_FALSE(program->host().ended());
    EXPECT_EQ(shown(), std::vector<ScreenId>{ScreenId::Vych});

    // Yes: the box offers to try again; meanwhile the directory is taken away, and the exit goes through.
    dialogs.answers = {true};
    dialogs.retries = {true};
    // The folder is empty, so rmdir can remove it. It has to go while the question is open: the
    // first save must still fail and the repeated one must find the name free.
    dialogs.whileRetrying = [] { QDir().rmdir("AV.txt"); };
    click(ScreenId::Vych, "Button1");
    EXPECT_EQ(dialogs.retryQuestions.size(), 1u);
    // Both boxes must give the same explanation; only the choice offered with it differs.
    EXPECT_EQ(dialogs.retryQuestions[0], dialogs.errors[0]);
    EXPECT_TRUE(program->host().ended());
    EXPECT_EQ(read("AV.txt"), "0");
}

TEST_F(Shell, LeavingWithoutSavingAfterAFailedSaveEndsAndKeepsWhatWasThere) {
    ASSERT_TRUE(QDir().mkdir("AV.txt"));
    click(ScreenId::Vych, "ImMin");
    click(ScreenId::Vych, "ImA");
    // Only the exit question gets an answer. No retry is scripted, and the test relies on that
    // counting as leaving without saving.
    dialogs.answers = {true};
    click(ScreenId::Vych, "Button1");
    EXPECT_EQ(dialogs.retryQuestions.size(), 1u);
    EXPECT_TRUE(program->host().ended());
    // Leaving must not remove or replace whatever stood in the way of the score.
    EXPECT_TRUE(QFileInfo("AV.txt").isDir());
}

TEST_F(Shell, MultiplicationScreenKeepsItsPlayersWholeScore) {
    QFile file("AU.txt");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 300 does not fit in a byte: cut to eight bits it would come back as 300 - 256 = 44.
    file.write("300");
    file.close();
    // The other window is shown before the subtraction window is hidden, so at no moment is every
    // window gone.
    program->host().show(ScreenId::Umn);
    program->host().hide(ScreenId::Vych);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window(ScreenId::Umn)));
    click(ScreenId::Umn, "ImA");
    EXPECT_FALSE(program->screen(ScreenId::Umn).controls().visible("ImE"));
    // No comes first, so the file can be checked while the program is still running; the second
    // click gets Yes and ends it.
    dialogs.answers = {false, true};
    click(ScreenId::Umn, "Button1");
    EXPECT_EQ(read("AU.txt"), "300") << "not cut to a byte";
    // The helper gives this text for a file that does not exist: 300 is a readable score, so no
    // copy may have been set aside.
    EXPECT_TRUE(read("AU.txt.bad") == "<missing>");
    click(ScreenId::Umn, "Button1");
    EXPECT_TRUE(program->host().ended());
}

namespace {

// Answers the next modal message box once it is up; records what it showed.
struct BoxAnswer {
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool yesIsDefault = false;
    bool noIsEscape = false;
    // Added to at each answer and never cleared, so captions are compared after the first box of a
    // test only.
    QStringList captions;

    // Has to be called before the code that opens the box, since that call blocks until the box
    // closes. The timer then fires inside the box's own event loop. It serves one box, so every
    // further box needs a new call, and this object must live until then.
    void answer(std::function<void(QMessageBox*)> how) {
        QTimer::singleShot(0, [this, how] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            text = box->text();
            icon = box->icon();
            yesIsDefault = box->defaultButton() == box->button(QMessageBox::Yes);
            noIsEscape = box->escapeButton() == box->button(QMessageBox::No);
            for (QAbstractButton* b : box->buttons())
                captions << b->text();
            // Comes last because it closes the box; everything worth recording has to be read
            // before that.
            how(box);
        });
    }
};

} // namespace

TEST(MessageBoxes, ExitQuestionIsAWarningWithYesByDefaultAndEscapeOrClosingAsNo) {
    QWidget owner;
    owner.setWindowTitle("Вычитание");
    owner.show();
    // The owner is asked for through a function, so the dialogs can belong to whichever window is
    // current when a box opens.
    MessageDialogs boxes([&owner] { return &owner; });
    const std::string question = "РЕЗУЛЬТАТ БУДЕТ СОХРАНЕН. ЗАВЕРШИТЬ?";

    BoxAnswer box;
    // Return presses no particular button by name, so the true result shows that Yes really is the
    // default.
    box.answer([](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Return); });
    EXPECT_TRUE(boxes.askExit(question));
    EXPECT_EQ(box.text, QString::fromStdString(question));
    EXPECT_EQ(box.icon, QMessageBox::Warning);
    EXPECT_TRUE(box.yesIsDefault);
    EXPECT_TRUE(box.noIsEscape);
    EXPECT_EQ(box.captions, (QStringList{"Да", "Нет"}));

    box.answer([](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Escape); });
    EXPECT_FALSE(boxes.askExit(question));
    // QMessageBox treats closing as its escape button, so this must give the same No as the Escape
    // key.
    box.answer([](QMessageBox* b) { b->close(); });
    EXPECT_FALSE(boxes.askExit(question));
    box.answer([](QMessageBox* b) { b->button(QMessageBox::Yes)->click(); });
    EXPECT_TRUE(boxes.askExit(question));
}

namespace {

// Three lines: what failed and for which file, the folder, the reason. The quotes, line breaks and
// Cyrillic path must all reach the box unchanged.
const char* const saveFailed = "Не удалось сохранить очки в файл \"AV.txt\".\nПапка: /home/дети/Столбик\n"
                               "Причина: на диске нет свободного места.";

} // namespace

TEST(MessageBoxes, ErrorBoxShowsTheTextGivenLineByLine) {
    // With no owner window the box must still open and be answered.
    MessageDialogs boxes([] { return nullptr; });
    BoxAnswer box;
    box.answer([](QMessageBox* b) { b->accept(); });
    boxes.showError(saveFailed);
    EXPECT_EQ(box.text, saveFailed);
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.captions, QStringList{"ОК"});
}

TEST(MessageBoxes, TryAgainBoxOffersBothWaysAndCountsEscapeOrClosingAsLeaving) {
    MessageDialogs boxes([] { return nullptr; });
    BoxAnswer box;
    box.answer([](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Return); });
    EXPECT_TRUE(boxes.askRetry(saveFailed));
    EXPECT_EQ(box.text, saveFailed);
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.captions, (QStringList{"Попробовать ещё раз", "Выйти без сохранения"}));

    box.answer([](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Escape); });
    EXPECT_FALSE(boxes.askRetry(saveFailed));
    box.answer([](QMessageBox* b) { b->close(); });
    EXPECT_FALSE(boxes.askRetry(saveFailed));
    // Position 1 is the second caption checked above, the one for leaving without saving.
    box.answer([](QMessageBox* b) { b->buttons().at(1)->click(); });
    EXPECT_FALSE(boxes.askRetry(saveFailed));
}

TEST(CoinTimer, TicksOnTheEventLoopUntilStopped) {
    QtCoinTimer timer;
    int ticks = 0;
    timer.setTick([&ticks] { ++ticks; });
    EXPECT_FALSE(timer.running());
    timer.start();
    EXPECT_TRUE(timer.running());
    // Waiting runs the event loop, without which the timer could not tick. Three ticks show that
    // it repeats and is not a single shot.
    EXPECT_TRUE(driver::waitFor([&ticks] { return ticks >= 3; }));
    timer.stop();
    EXPECT_FALSE(timer.running());
    // Read after stop(), since the wait may have let through more than three ticks. The pause that
    // follows keeps handling events, so a timer still alive would get its chance to raise the
    // count.
    const int stoppedAt = ticks;
    QTest::qWait(50);
    EXPECT_EQ(ticks, stoppedAt);
}

TEST(SoundFiles, EachSoundPlaysItsFileAndTheRightAnswerHoldsTheScreen) {
    SilentSound out;
    SoundFiles sounds(out);
    // The second word tells whether playing waits for the end of the sound: both sounds for a
    // right answer do, the other two let the program go on at once.
    const std::pair<Sound, const char*> cases[] = {{Sound::Wrong, "Sounds/boing.wav async"},
                                                   {Sound::Right, "Sounds/Drum1.wav sync"},
                                                   {Sound::RightAfterHelp, "Sounds/kuku.wav sync"},
                                                   {Sound::PictureDone, "Sounds/Drum2.wav async"}};
    for (const auto& [sound, played] : cases) {
        out.played.clear();
        sounds.play(sound);
        // The whole list is compared, so a sound played twice or a second file would fail too.
        EXPECT_EQ(out.played, std::vector<std::string>{played});
    }
}
