// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <TarvoKit/QuickEntry/QuickTaskParser.h>

#include <QColor>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;

namespace brax {
class UserDefaults;
}

namespace tarvo {
class CalendarIO;
class List;
} // namespace tarvo

namespace tarvo::app {

// The content of the quick-entry panel: one large line where the user types a task such as
// "Buy milk tomorrow 5pm #groceries !!". While typing, the recognised date text is drawn in the
// secondary text colour and the list token in the accent colour, with the understood date
// previewed beside the line; Return creates the task (priority 0, no notes) and closes the panel.
class QuickTaskViewController : public QWidget {
    Q_OBJECT
public:
    // What a stretch of the line is coloured as.
    enum class Highlight { date, list };
    struct ColouredRange {
        TextRange range;
        Highlight highlight;
        bool operator==(const ColouredRange&) const = default;
    };

    // `save` saves the shared context after a task was created.
    QuickTaskViewController(CalendarIO& engine, brax::UserDefaults& defaults,
                            std::function<void()> save, QWidget* parent = nullptr);

    // The view over the shared engine and the standard settings, saving through the
    // application delegate.
    static QuickTaskViewController* makeQuickTaskView();

    QLineEdit* editField() const { return m_editField; }
    QLabel* dateField() const { return m_dateField; }
    const std::optional<QuickTaskParser::TaskDescription>& taskDescription() const {
        return m_taskDescription;
    }
    const std::vector<List*>& lists() const { return m_lists; }
    // The coloured stretches of the line as last drawn, in UTF-16 units of the line.
    const std::vector<ColouredRange>& colouredRanges() const { return m_colouredRanges; }

    // The colour a stretch of the line is drawn in: the list's own for the list it names, made
    // readable on the panel's background.
    QColor highlightColour(Highlight highlight) const;

    // Reloads the lists and the default list; runs whenever the view is shown.
    void viewWillAppear();
    // Parses the line and redraws its colours and the date preview.
    void updatePreview();
    // Return: creates the task from the line and closes the panel; nothing on a blank line.
    void createTask();

    // How the preview shows a due date (without the leading dash).
    static QString formattedDate(const QDateTime& date);

    // Shows a creation error to the user (a message box by default).
    std::function<void(const QString& message)> presentError;
    // Closes the panel around the view (its window by default).
    std::function<void()> closePanel;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyColours();

    CalendarIO& m_engine;
    brax::UserDefaults& m_defaults;
    std::function<void()> m_save;
    QLineEdit* m_editField;
    QLabel* m_dateField;
    QuickTaskParser m_taskParser;
    std::optional<QuickTaskParser::TaskDescription> m_taskDescription;
    std::vector<List*> m_lists;
    std::vector<ColouredRange> m_colouredRanges;
};

} // namespace tarvo::app
