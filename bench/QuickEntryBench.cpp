// SPDX-License-Identifier: GPL-3.0-or-later
// Measures quick entry as the user meets it:
//  1. QuickTaskParser::parse over every line of the quick-entry corpus against five list titles,
//     warm, several rounds: median and 99th percentile per line;
//  2. keystroke to repainted preview in the quick-entry view: the last character of each line
//     typed into the line (a real key event), then the view painted; median and 99th percentile.
// Runs under any Qt platform (QT_QPA_PLATFORM=offscreen is enough for the painting).
//
//     QuickEntryBench [corpus_quickentry.txt] [rounds]

#include <Tarvo/QuickEntry/QuickTaskViewController.h>

#include <TarvoKit/Entities/TarvoModel.h>
#include <TarvoKit/EventStore/LocalEventStore.h>
#include <TarvoKit/QuickEntry/QuickTaskParser.h>
#include <TarvoKit/Sync/CalendarIO.h>

#include <BraxCore/ManagedObjectContext.h>
#include <BraxCore/PersistentContainer.h>
#include <BraxCore/UserDefaults.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using Clock = std::chrono::steady_clock;

namespace {

// Times quick entry in two stages over the same corpus lines and the same five list titles. First
// the parser alone is timed per call. Then a CalendarIO engine is built over a LocalEventStore in
// a temporary folder and a mirror container, the five lists are created, and a
// QuickTaskViewController over that engine is timed from one key event to its repaint. Both stages
// feed their samples to percentile.
double microsecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// Takes the vector by value, so nth_element can reorder the copy freely. The index is
// floor(fraction × (n − 1)); with 2,000 samples, 0.99 gives 1979.01, so index 1979.
double percentile(std::vector<double> values, double fraction) {
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(index),
                     values.end());
    return values[index];
}

// These titles are both what the parser matches list names against and the lists created in the
// store for the view.
const QStringList listTitles = {QStringLiteral("Groceries"), QStringLiteral("Work"),
                                QStringLiteral("Home Stuff"), QStringLiteral("Errands"),
                                QStringLiteral("Reminders")};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const QString path = arguments.value(1, QStringLiteral(QUICKENTRY_BENCH_CORPUS));
    // A non-numeric rounds argument becomes 0 through toInt and so ends in the usage message and
    // exit code 2.
    const int rounds = arguments.size() > 2 ? arguments[2].toInt() : 20;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text) || rounds < 1) {
        std::fprintf(stderr,
                     "usage: QuickEntryBench [corpus_quickentry.txt] [rounds]\n"
                     "cannot read %s\n",
                     qPrintable(path));
        return 2;
    }
    QStringList lines;
    QTextStream stream(&file);
    while (!stream.atEnd())
        lines << stream.readLine();
    // A fixed reference time, so relative dates in the corpus resolve the same way on every run.
    const QDateTime now(QDate(2027, 3, 10), QTime(9, 0));

    // 1. The parser.
    const tarvo::QuickTaskParser parser;
    std::size_t matched = 0;
    // The untimed warm pass counts lines whose parse names one of the titles (listIndex of 0 or
    // more).
    for (const QString& line : lines) // warm: patterns compile on first use
        matched += parser.parse(line, listTitles, now).listIndex >= 0;
    std::vector<double> perLine;
    perLine.reserve(static_cast<std::size_t>(lines.size()) * static_cast<std::size_t>(rounds));
    for (int round = 0; round < rounds; ++round) {
        for (const QString& line : lines) {
            const Clock::time_point start = Clock::now();
            const auto description = parser.parse(line, listTitles, now);
            perLine.push_back(microsecondsSince(start));
            // Summing flagged keeps the timed result in use.
            matched += description.flagged;
        }
    }
    std::printf("corpus: %s (%lld lines, %d rounds)\n", qPrintable(path),
                static_cast<long long>(lines.size()), rounds);
    std::printf("QuickTaskParser::parse per line: median %.1f us, p99 %.1f us, max %.1f us\n",
                percentile(perLine, 0.5), percentile(perLine, 0.99),
                *std::max_element(perLine.begin(), perLine.end()));

    // 2. Keystroke to painted preview, over a real local store with the five lists.
    QTemporaryDir home;
    const QString root = home.path() + QStringLiteral("/Reminders");
    QDir().mkpath(root);
    auto store = std::make_shared<tarvo::LocalEventStore>(root);
    brax::PersistentContainer container(QStringLiteral("Tarvo"), tarvo::TarvoModel::shared());
    container.setStoreFilePath(home.path() + QStringLiteral("/Tarvo.sqlite"));
    container.loadPersistentStores();
    tarvo::CalendarIO engine(store);
    engine.setManagedContext(&container.viewContext());
    for (const QString& title : listTitles)
        engine.createList(title);
    brax::UserDefaults defaults(home.path() + QStringLiteral("/settings.ini"));
    // The empty callback means nothing runs when the view finishes.
    tarvo::app::QuickTaskViewController view(engine, defaults, [] {});
    view.show();
    // Lets the show and its first layout and paint run before any key is timed.
    QApplication::processEvents();
    QLineEdit* field = view.editField();

    std::vector<double> perKey;
    // Fewer rounds than the parser stage, at least one: 20 rounds give 5 here, 3 give 1.
    for (int round = 0; round < std::max(1, rounds / 4); ++round) {
        for (const QString& line : lines) {
            // Skipped because line.back() needs at least one character.
            if (line.isEmpty())
                continue;
            // Everything but the last character is set untimed, with the cursor at the end and
            // pending events processed, so only the final keystroke is measured.
            field->setText(line.chopped(1));
            field->setCursorPosition(static_cast<int>(field->text().size()));
            QApplication::processEvents();
            const QChar last = line.back();
            const Clock::time_point start = Clock::now();
            // Key code 0 with the character as text, so the line edit inserts the character
            // itself.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(last));
            QApplication::sendEvent(field, &press);
            // repaint paints at once instead of scheduling, so the paint falls inside the timing.
            view.repaint();
            perKey.push_back(microsecondsSince(start) / 1000.0);
        }
    }
    std::printf("keystroke to painted preview: median %.2f ms, p99 %.2f ms, max %.2f ms (%zu "
                "keys)\n",
                percentile(perKey, 0.5), percentile(perKey, 0.99),
                *std::max_element(perKey.begin(), perKey.end()), perKey.size());
    // Exit code 1 when no line matched a list and no parse was flagged.
    return matched == 0 ? 1 : 0;
}
