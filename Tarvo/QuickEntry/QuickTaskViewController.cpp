// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuickTaskViewController.h"

#include "Tarvo/App/Defaults.h"

#include <Tarvo/App/AppDelegate.h>
#include <Tarvo/App/CommandInput.h>
#include <Tarvo/TaskList/RowColors.h>
#include <Tarvo/TaskList/TaskRepeat.h>

#include <TarvoKit/Entities/List.h>
#include <TarvoKit/Entities/Task.h>
#include <TarvoKit/EventStore/EventStore.h>
#include <TarvoKit/Sync/CalendarIO.h>

#include <BraxUI/Colors.h>

#include <BraxCore/Clock.h>
#include <BraxCore/UserDefaults.h>

#include <QApplication>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QTextCharFormat>

namespace tarvo::app {
namespace {

// Quick entry's line is large: it is the whole window.
QFont largeFont(QFont font) {
    font.setPointSizeF(18);
    return font;
}

} // namespace

// The edit field and the date label are created with this widget as their parent, so they are
// destroyed with it. They are declared in the header after m_save, which matches the order they
// are initialised here.
QuickTaskViewController::QuickTaskViewController(CalendarIO& engine, brax::UserDefaults& defaults,
                                                 std::function<void()> save, QWidget* parent)
    : QWidget(parent)
    , m_engine(engine)
    , m_defaults(defaults)
    , m_save(std::move(save))
    , m_editField(new QLineEdit(this))
    , m_dateField(new QLabel(this)) {
    // Object names let the panel and its two fields be looked up by name, for example with
    // findChild.
    setObjectName(QStringLiteral("QuickTaskViewController"));
    m_editField->setObjectName(QStringLiteral("editField"));
    m_dateField->setObjectName(QStringLiteral("dateField"));
    m_editField->setFont(largeFont(m_editField->font()));
    m_dateField->setFont(largeFont(m_dateField->font()));
    // With no frame and, below, a transparent Base colour, the line is drawn straight onto the
    // panel.
    m_editField->setFrame(false);
    m_editField->setPlaceholderText(
        tr("New task: Buy milk tomorrow 5pm #groceries !!", "Quick entry placeholder"));
    m_editField->setAccessibleName(tr("New task", "Accessible name of the quick entry field"));
    m_editField->setAccessibleDescription(
        tr("A title with a date, #list and !! to flag it; Return adds the task",
           "Accessible description of the quick entry field"));
    m_dateField->setAccessibleName(tr("Due date", "Accessible name of the quick entry date"));
    m_editField->setAttribute(Qt::WA_MacShowFocusRect, false);
    // The line is drawn on the panel itself, without a box of its own.
    QPalette fieldPalette = m_editField->palette();
    fieldPalette.setColor(QPalette::Base, Qt::transparent);
    m_editField->setPalette(fieldPalette);
    // The preview can't be selected or clicked, so focus and clicks stay with the line.
    m_dateField->setTextInteractionFlags(Qt::NoTextInteraction);
    m_dateField->setForegroundRole(QPalette::PlaceholderText);
    // The panel keeps its size while the preview comes and goes.
    m_dateField->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    // The width is fixed. With the label's Maximum policy and the line's stretch of 1, the line
    // takes whatever width the preview does not use.
    setFixedWidth(900);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(0);
    layout->addWidget(m_editField, 1);
    layout->addWidget(m_dateField);

    // Every change to the text parses the line again. Return goes straight to createTask, which
    // uses the description from the last parse.
    connect(m_editField, &QLineEdit::textChanged, this, &QuickTaskViewController::updatePreview);
    connect(m_editField, &QLineEdit::returnPressed, this, &QuickTaskViewController::createTask);
    // Focusing the panel widget focuses the line instead.
    setFocusProxy(m_editField);

    // The default error display is a window-modal box on the panel's window. open() returns at
    // once rather than blocking, and the box deletes itself when closed. Callers may assign their
    // own presentError instead.
    presentError = [this](const QString& message) {
        auto* box = new QMessageBox(QMessageBox::Warning, tr("Tarvo", "Error window title"),
                                    message, QMessageBox::Ok, window());
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::WindowModal);
        box->open();
    };
    // The default closes the top-level window that holds this view, not just the view.
    closePanel = [this] { window()->close(); };
}

QuickTaskViewController* QuickTaskViewController::makeQuickTaskView() {
    return new QuickTaskViewController(CalendarIO::shared(), brax::UserDefaults::standard(), [] {
        if (AppDelegate* delegate = AppDelegate::instance())
            delegate->saveAction();
    });
}

// The seconds field is cut out of the locale's short time format, so a format of "HH:mm:ss"
// becomes "HH:mm". The date pattern itself is translatable.
QString QuickTaskViewController::formattedDate(const QDateTime& date) {
    const QLocale locale;
    // Due times are whole minutes: no seconds, whatever the locale's short format says.
    QString timeFormat = locale.timeFormat(QLocale::ShortFormat);
    timeFormat.remove(QStringLiteral(":ss"));
    //: %1 is the day, %2 the time
    return QCoreApplication::translate("QuickTaskViewController", "%1, %2", "Date and time")
        .arg(locale.toString(
                 date.date(),
                 QCoreApplication::translate("QuickTaskViewController", "ddd d MMM yyyy",
                                             "Date format of the date read from a typed line (Qt's "
                                             "QDate::toString letters)")),
             locale.toString(date.time(), timeFormat));
}

// The lists are reloaded before the line gets focus, so the first keystroke is parsed against
// fresh lists.
void QuickTaskViewController::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    viewWillAppear();
    m_editField->setFocus(Qt::PopupFocusReason);
}

// PaletteChange and StyleChange both recompute the highlight colours from the new palette, because
// the colours depend on it.
void QuickTaskViewController::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A new colour scheme: the colours of the line follow it.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        applyColours();
}

// The default list is passed as nullopt when its setting is absent, rather than as an empty
// string, so the engine can tell "not set" from "set".
void QuickTaskViewController::viewWillAppear() {
    // The appearance chosen for Tarvo is the application's palette, which the panel follows.
    m_engine.loadLists();
    m_lists = m_engine.lists();
    const QString id = m_defaults.string(kDefaultListId);
    const QString title = m_defaults.string(kDefaultListTitle);
    m_engine.setDefaultList(m_defaults.contains(kDefaultListId) ? std::optional(id) : std::nullopt,
                            m_defaults.contains(kDefaultListTitle) ? std::optional(title)
                                                                   : std::nullopt);
    // Text left from the last time the panel was shown is parsed again against the reloaded lists.
    if (!m_editField->text().isEmpty())
        updatePreview();
}

void QuickTaskViewController::updatePreview() {
    const QString text = m_editField->text();
    // Each parse uses the current time, so relative words such as "tomorrow" are resolved at the
    // moment of typing. The coloured ranges are rebuilt from scratch each time.
    m_taskDescription = m_taskParser.parse(text, m_lists, brax::Clock::now());
    m_colouredRanges.clear();
    if (const auto& item = m_taskDescription->kairosItem) {
        // The date text as it stands last in the line (the parser takes the last date).
        const qsizetype at = text.lastIndexOf(item->parsedDateString());
        if (at >= 0 && !item->parsedDateString().isEmpty())
            m_colouredRanges.push_back(
                {TextRange{at, item->parsedDateString().size()}, Highlight::date});
        QString preview = QStringLiteral(" \u2014 ") + formattedDate(item->dueDate());
        if (const auto rule = m_taskDescription->recurrenceRule()) {
            // "↻ every Monday": the rule's words as they continue the line.
            QString words = repeatText(*rule);
            if (!words.isEmpty())
                words[0] = words[0].toLower();
            preview += QStringLiteral("  \u21BB ") + words;
        }
        m_dateField->setText(preview);
    } else {
        m_dateField->clear();
    }
    if (const auto& range = m_taskDescription->listTitleRange)
        m_colouredRanges.push_back({*range, Highlight::list});
    applyColours();
}

// Dates always use the secondary label colour. The list range uses the matched list's colour, and
// falls back to the accent colour when the parse found no list.
QColor QuickTaskViewController::highlightColour(Highlight highlight) const {
    const QPalette& palette = m_editField->palette();
    // The list named in the line shows in that list's own colour.
    const List* list = m_taskDescription ? m_taskDescription->list : nullptr;
    const QColor ink =
        highlight == Highlight::date
            ? brax::ui::semanticColor(brax::ui::SemanticColor::SecondaryLabel, palette)
        : list ? listColor(*list, palette)
               : brax::ui::semanticColor(brax::ui::SemanticColor::ControlAccent, palette);
    // The line lies on the panel itself: its colours must read on the panel's background.
    return brax::ui::withContrast(ink, palette.color(QPalette::Window));
}

// Each range becomes a TextFormat attribute whose start is its location minus the cursor position.
// For example, with the cursor at 20, a date range at 15 of length 3 is sent as start −5, length
// 3.
void QuickTaskViewController::applyColours() {
    // A line edit draws extra formats that an input method hands it; positions are relative to
    // the cursor. The text itself is never touched.
    QList<QInputMethodEvent::Attribute> attributes;
    const int cursor = m_editField->cursorPosition();
    for (const ColouredRange& coloured : m_colouredRanges) {
        QTextCharFormat format;
        format.setForeground(highlightColour(coloured.highlight));
        attributes << QInputMethodEvent::Attribute(
            QInputMethodEvent::TextFormat, static_cast<int>(coloured.range.location) - cursor,
            static_cast<int>(coloured.range.length), format);
    }
    QInputMethodEvent event(QString(), attributes);
    // The event carries an empty commit string, so the line edit only applies the formats and its
    // text is unchanged.
    QApplication::sendEvent(m_editField, &event);
}

// A line that parses to a blank title does nothing, and the panel stays open. When the store is
// not authorised, the task is not created, yet the line is still cleared and the panel closed.
void QuickTaskViewController::createTask() {
    if (!m_taskDescription || m_taskDescription->title.trimmed().isEmpty())
        return;
    if (m_engine.authorizationStatus() == AuthorizationStatus::authorized) {
        Task* task = nullptr;
        try {
            // The title is validated first. An invalid one throws CommandInputError before the
            // engine is asked to create anything.
            CommandInput::checkedText(m_taskDescription->title, CommandInput::TextKind::title);
            // The task is created with priority 0 and no notes. A missing recurrence rule is
            // passed as an empty string.
            task =
                m_engine.createTask(m_taskDescription->title, m_taskDescription->list, std::nullopt,
                                    m_taskDescription->flagged, 0, m_taskDescription->dueDate(),
                                    m_taskDescription->recurrenceRule().value_or(QString()),
                                    {m_taskDescription->tags, {}, std::nullopt});
        } catch (const CommandInputError& error) {
            // Said as a sentence here, not as a line after "tarvo: ".
            QString message = error.message();
            // A message starting "title is empty" is shown as "Title is empty." with a capital and
            // a full stop.
            if (!message.isEmpty())
                message[0] = message[0].toUpper();
            presentError(message + u'.');
            return;
        } catch (const std::exception& error) {
            presentError(QString::fromUtf8(error.what()));
            return;
        }
        // A null task from the engine is taken to mean there was no list to put it in.
        if (!task) {
            presentError(tr("There is no list to add the task to. Create a list first.",
                            "Quick entry error"));
            return;
        }
        if (m_save)
            m_save();
    }
    // clear() fires textChanged, so updatePreview runs once on the empty line. The description it
    // leaves behind is then reset on the next lines.
    m_editField->clear();
    m_dateField->clear();
    m_taskDescription.reset();
    if (closePanel)
        closePanel();
}

} // namespace tarvo::app
