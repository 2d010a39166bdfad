// SPDX-License-Identifier: GPL-3.0-or-later
#include "TaskRowEditor.h"

#include "CustomExpandingDatePicker.h"
#include "ExpandingDatePicker.h"
#include "RepeatDialog.h"
#include "RowImages.h"
#include "TaskRepeat.h"

#include <TarvoKit/QuickEntry/KairosParseHelper.h>

#include <BraxCore/Clock.h>
#include <BraxUI/ImageExtensions.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStringListModel>
#include <QStyle>
#include <QStyleOption>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvo::app {
namespace {

// The gap between the editor's rows, also counted in preferredHeight and showRepeatText.
constexpr int kSpacing = 2;
// The due-date control and the add-date button draw their own compact frame.
constexpr int kDueHeight = 22;
// The notes field shows this many lines; longer notes scroll.
constexpr int kNotesLines = 3;

// The height of the title and notes fields: compact, but never lower than the style's frame
// and the font need (styles with wide text margins would cut the text otherwise).
int fieldHeight() {
    // Asks the style how tall a line edit must be around one line of the application font with the
    // default frame. Example: a style answer of 26 gives 26, while 18 is raised to 22.
    QStyle* style = QApplication::style();
    QStyleOptionFrame option;
    option.lineWidth = style->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const QSize text(0, QFontMetrics(QApplication::font()).height());
    return std::max(22, style->sizeFromContents(QStyle::CT_LineEdit, &option, text).height());
}

int notesHeight() {
    // Example: a field height of 24 and a line spacing of 17 give 24 + 2 × 17 = 58 px.
    return fieldHeight() + (kNotesLines - 1) * QFontMetrics(QApplication::font()).lineSpacing();
}

// The tags typed in the field: trimmed, without empty ones, each once (ignoring case).
QStringList tagsIn(const QString& text) {
    // Example: "Home, , work ,HOME" gives "Home" and "work"; the empty part and the second
    // spelling of Home are dropped.
    QStringList tags;
    for (const QString& part : text.split(u',')) {
        const QString tag = part.trimmed();
        if (!tag.isEmpty() && !tags.contains(tag, Qt::CaseInsensitive))
            tags << tag;
    }
    return tags;
}

} // namespace

// Builds the fields top to bottom: title, notes, tags, a row with the due date, repeat and
// add-date button, then a row with the start label, date and add-start button. Each focusable part
// is filtered, so eventFilter handles Return, Escape and the arrows first. The application's focus
// changes end editing once the focus leaves the editor.
TaskRowEditor::TaskRowEditor(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("TaskRowEditor"));
    setAutoFillBackground(false);

    m_titleField = new QLineEdit(this);
    m_titleField->setObjectName(QStringLiteral("TitleField"));
    m_titleField->setAccessibleName(tr("Title", "Accessible name of a task's title field"));
    m_titleField->setPlaceholderText(tr("Title", "Placeholder of an empty task title"));
    m_titleField->setFixedHeight(fieldHeight());

    m_notesField = new QPlainTextEdit(this);
    m_notesField->setObjectName(QStringLiteral("NotesField"));
    m_notesField->setAccessibleName(tr("Notes", "Accessible name of a task's notes field"));
    m_notesField->setPlaceholderText(tr("Notes", "Placeholder of empty task notes"));
    // Tab moves on to the tags field instead of typing a tab into the notes.
    m_notesField->setTabChangesFocus(true);
    m_notesField->setFixedHeight(notesHeight());

    m_tagsField = new QLineEdit(this);
    m_tagsField->setObjectName(QStringLiteral("TagsField"));
    m_tagsField->setAccessibleName(tr("Tags", "Accessible name of a task's tags field"));
    m_tagsField->setPlaceholderText(
        tr("Tags, separated by commas", "Placeholder of a task without tags"));
    m_tagsField->setFixedHeight(fieldHeight());
    // Starts with no words; setTagSuggestions gives it the list's tags. completeTag drives it on
    // each edit, since only the part after the last comma before the cursor is matched.
    m_tagCompleter = new QCompleter(QStringList(), this);
    m_tagCompleter->setCaseSensitivity(Qt::CaseInsensitive);
    m_tagCompleter->setWidget(m_tagsField);
    m_tagCompleter->setCompletionMode(QCompleter::PopupCompletion);
    connect(m_tagsField, &QLineEdit::textEdited, this, &TaskRowEditor::completeTag);
    connect(m_tagCompleter, qOverload<const QString&>(&QCompleter::activated), this,
            &TaskRowEditor::insertTag);

    m_dueField = new CustomExpandingDatePicker(this);
    m_dueField->setImage(calendarTemplateImage(16, devicePixelRatioF()));
    m_dueField->setFixedHeight(kDueHeight);
    m_dueField->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Only a cleared date hides the field; picking a date changes nothing here.
    connect(m_dueField, &CustomExpandingDatePicker::dateChanged, this, [this] {
        if (!m_dueField->date()) {
            // Cleared: the add-date button takes the control's place and the focus.
            showDueField(false);
            m_addReminderButton->setFocus(Qt::OtherFocusReason);
        }
    });

    m_addReminderButton = new QToolButton(this);
    m_addReminderButton->setObjectName(QStringLiteral("AddReminderButton"));
    m_addReminderButton->setText(tr("Add Due Date", "Button that gives a task a due date"));
    m_addReminderButton->setAccessibleName(m_addReminderButton->text());
    m_addReminderButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_addReminderButton->setAutoRaise(true);
    m_addReminderButton->setFocusPolicy(Qt::StrongFocus);
    m_addReminderButton->setFixedHeight(kDueHeight);
    // revealDueField fills in a default date if the picker is empty, so the date part has a value
    // when it takes the focus.
    connect(m_addReminderButton, &QToolButton::clicked, this, [this] {
        revealDueField();
        m_dueField->textualDatePicker()->setFocus(Qt::OtherFocusReason);
    });

    m_repeatButton = new QToolButton(this);
    m_repeatButton->setObjectName(QStringLiteral("RepeatButton"));
    m_repeatButton->setAccessibleName(tr("Repeat", "Accessible name of a task's repeat control"));
    m_repeatButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_repeatButton->setPopupMode(QToolButton::InstantPopup);
    m_repeatButton->setAutoRaise(true);
    m_repeatButton->setFocusPolicy(Qt::StrongFocus);
    m_repeatButton->setFixedHeight(kDueHeight);
    auto* repeatMenu = new QMenu(m_repeatButton);
    repeatMenu->setObjectName(QStringLiteral("RepeatMenu"));
    m_repeatButton->setMenu(repeatMenu);
    connect(repeatMenu, &QMenu::aboutToShow, this, &TaskRowEditor::fillRepeatMenu);
    // Runs after the due field exists, because showRepeatText measures its width.
    setRepeat({});

    m_startLabel = new QLabel(tr("Starts", "Label of a task's start date"), this);
    // Disabled only so the label is drawn dimmed.
    m_startLabel->setEnabled(false);
    m_startField = new CustomExpandingDatePicker(this);
    m_startField->setImage(calendarTemplateImage(16, devicePixelRatioF()));
    m_startField->setFixedHeight(kDueHeight);
    m_startField->setAccessibleName(tr("Starts", "Label of a task's start date"));
    connect(m_startField, &CustomExpandingDatePicker::dateChanged, this, [this] {
        if (!m_startField->date()) {
            showStartField(false);
            m_addStartButton->setFocus(Qt::OtherFocusReason);
        }
    });
    m_addStartButton = new QToolButton(this);
    m_addStartButton->setObjectName(QStringLiteral("AddStartButton"));
    m_addStartButton->setText(tr("Add Start Date", "Button that gives a task a start date"));
    m_addStartButton->setAccessibleName(m_addStartButton->text());
    m_addStartButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_addStartButton->setAutoRaise(true);
    m_addStartButton->setFocusPolicy(Qt::StrongFocus);
    m_addStartButton->setFixedHeight(kDueHeight);
    // The default start date is made with true where revealDueField passes m_newDatesAtMidnight. A
    // date already in the picker is kept.
    connect(m_addStartButton, &QToolButton::clicked, this, [this] {
        if (!m_startField->date())
            m_startField->setDate(defaultDueDate(brax::Clock::now(), true));
        showStartField(true);
        m_startField->textualDatePicker()->setFocus(Qt::OtherFocusReason);
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 2, 0, 2);
    layout->setSpacing(kSpacing);
    layout->addWidget(m_titleField);
    layout->addWidget(m_notesField);
    layout->addWidget(m_tagsField);
    auto* dueRow = new QHBoxLayout;
    dueRow->setContentsMargins(0, 0, 0, 0);
    dueRow->addWidget(m_dueField);
    dueRow->addWidget(m_repeatButton);
    dueRow->addWidget(m_addReminderButton);
    dueRow->addStretch(1);
    layout->addLayout(dueRow);
    auto* startRow = new QHBoxLayout;
    startRow->setContentsMargins(0, 0, 0, 0);
    startRow->addWidget(m_startLabel);
    startRow->addWidget(m_startField);
    startRow->addWidget(m_addStartButton);
    startRow->addStretch(1);
    layout->addLayout(startRow);

    // Tab runs title, notes and tags, then each picker's date, time and clear parts, with the
    // repeat and add buttons between them, following the rows on screen.
    setTabOrder(m_titleField, m_notesField);
    setTabOrder(m_notesField, m_tagsField);
    setTabOrder(m_tagsField, m_dueField->textualDatePicker());
    setTabOrder(m_dueField->textualDatePicker(), m_dueField->textualTimePicker());
    setTabOrder(m_dueField->textualTimePicker(), m_dueField->clearButton());
    setTabOrder(m_dueField->clearButton(), m_repeatButton);
    setTabOrder(m_repeatButton, m_addReminderButton);
    setTabOrder(m_addReminderButton, m_startField->textualDatePicker());
    setTabOrder(m_startField->textualDatePicker(), m_startField->textualTimePicker());
    setTabOrder(m_startField->textualTimePicker(), m_startField->clearButton());
    setTabOrder(m_startField->clearButton(), m_addStartButton);
    // The same parts get the event filter, so their keys reach eventFilter before the widgets see
    // them.
    for (QWidget* field :
         {static_cast<QWidget*>(m_titleField), static_cast<QWidget*>(m_notesField),
          static_cast<QWidget*>(m_tagsField),
          static_cast<QWidget*>(m_dueField->textualDatePicker()),
          static_cast<QWidget*>(m_dueField->textualTimePicker()),
          static_cast<QWidget*>(m_dueField->clearButton()), static_cast<QWidget*>(m_repeatButton),
          static_cast<QWidget*>(m_addReminderButton),
          static_cast<QWidget*>(m_startField->textualDatePicker()),
          static_cast<QWidget*>(m_startField->textualTimePicker()),
          static_cast<QWidget*>(m_startField->clearButton()),
          static_cast<QWidget*>(m_addStartButton)})
        field->installEventFilter(this);
    // Both date rows start hidden; hiding the due field also hides the repeat button and shows the
    // add-date button.
    showDueField(false);
    showStartField(false);
    // Focus given to the editor goes to the title until focusField picks another field.
    setFocusProxy(m_titleField);
    tintAddReminderIcon();

    // Every focus change in the application reaches focusChanged, which ends editing when the
    // focus lands outside the editor.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { focusChanged(now); });
    connect(m_titleField, &QLineEdit::textEdited, this, &TaskRowEditor::titleEdited);
}

TaskRowEditor::~TaskRowEditor() {
    // Its fields going move the focus: that must not reach the part of the editor already gone.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    // Marked finished first, so teardown emits no finish signal and titleEdited opens no
    // suggestions.
    m_finished = true;
    closeKairosSuggestions();
}

// The first item in the open suggestion panel, or none when no panel is open or it lists nothing.
std::optional<KairosParseItem> TaskRowEditor::kairosParseItem() const {
    if (!m_kairosParsePanel || !m_kairosParseController || m_kairosParseController->items().empty())
        return std::nullopt;
    return m_kairosParseController->items().front();
}

// Parses the title for a date on each edit, only while the task had no due date and the due field
// is still hidden. The parser is made on first use and then reused. A result shows or updates the
// panel; no result closes it.
void TaskRowEditor::titleEdited(const QString& text) {
    // Only for a task without a due date, and only until one is chosen here.
    if (m_hadDueDate || !m_dueField->isHidden() || m_finished) {
        closeKairosSuggestions();
        return;
    }
    if (!m_kairos)
        m_kairos = std::make_unique<KairosParseHelper>();
    const std::optional<KairosParseItem> item = m_kairos->parse(text, brax::Clock::now());
    if (item)
        showKairosSuggestions(*item);
    else
        closeKairosSuggestions();
}

void TaskRowEditor::showKairosSuggestions(const KairosParseItem& item) {
    // The panel and controller are made when none is open. closeKairosSuggestions clears both
    // pointers, so the next suggestion builds a new pair.
    if (!m_kairosParsePanel) {
        m_kairosParsePanel = new KairosParsePanel(m_titleField);
        m_kairosParseController = new KairosParseViewController;
        m_kairosParsePanel->setContentViewController(m_kairosParseController);
        const auto keyText = [](QKeyCombination key) {
            return QKeySequence(key).toString(QKeySequence::NativeText);
        };
        // The hints name Ctrl+Return and Return in the platform's native key text.
        m_kairosParseController->setKeyHints(
            tr("%1 to use", "Hint on a date suggestion; %1 is a key")
                .arg(keyText(Qt::CTRL | Qt::Key_Return)),
            tr("%1 to use", "Hint on a date suggestion; %1 is a key")
                .arg(keyText(QKeyCombination(Qt::Key_Return))));
        connect(m_kairosParseController, &KairosParseViewController::kairosItemSelected, this,
                &TaskRowEditor::applyKairosSuggestion);
    }
    m_kairosParseController->setItems({item});
    // Each call replaces the panel's items with the one parsed item and places the panel below the
    // title, sized to its content.
    m_kairosParsePanel->placeBelowAssociatedView(m_kairosParseController->contentHeight());
}

void TaskRowEditor::closeKairosSuggestions() {
    if (m_kairosParsePanel)
        m_kairosParsePanel->close();
    // The pointers are cleared even when no panel was open.
    m_kairosParsePanel = nullptr;
    m_kairosParseController = nullptr;
}

// Replaces the title with the suggestion's title and sets the due date in local time, cut to
// minutes. Example: 14:37:52 becomes 14:37. The due field is shown and editing ends, keeping the
// values.
void TaskRowEditor::applyKairosSuggestion(const KairosParseItem& item) {
    closeKairosSuggestions();
    m_titleField->setText(item.title());
    const QDateTime due = item.dueDate().toLocalTime();
    m_dueField->setDate(DueDate{due.date(), QTime(due.time().hour(), due.time().minute())});
    showDueField(true);
    finish(true);
}

// Adds up the title and tags fields, the notes, the two date rows, four gaps and the layout's 2 px
// top and bottom margins. Example: with fields of 24, notes of 58 and gaps of 2: 48 + 58 + 44 + 8
// + 4 = 162.
int TaskRowEditor::preferredHeight() {
    return 2 * fieldHeight() + notesHeight() + 2 * kDueHeight + 4 * kSpacing + 4;
}

TaskRowEditor::Values TaskRowEditor::values() const {
    // A title longer than the field holds stays whole unless the user changed it.
    const QString title = m_titleField->text();
    // Example: with maxLength 100, a given 150-character title shows its first 100. Left
    // untouched, values returns all 150; any edit returns the field's text as it is.
    const bool cut = m_givenTitle.size() > m_titleField->maxLength() &&
                     title == m_givenTitle.left(m_titleField->maxLength());
    // A hidden due or start field gives no date, whatever its picker holds.
    return {cut ? m_givenTitle : title,
            m_notesField->toPlainText(),
            m_dueField->isHidden() ? std::nullopt : m_dueField->date(),
            m_repeat,
            tagsIn(m_tagsField->text()),
            m_startField->isHidden() ? std::nullopt : m_startField->date()};
}

// Remembers the given title for values() and whether the task already had a due date, which keeps
// titleEdited from suggesting dates.
void TaskRowEditor::setValues(const Values& values) {
    m_givenTitle = values.title;
    m_titleField->setText(values.title);
    m_notesField->setPlainText(values.notes);
    m_tagsField->setText(values.tags.join(QStringLiteral(", ")));
    m_dueField->setDate(values.due);
    showDueField(values.due.has_value());
    m_hadDueDate = values.due.has_value();
    setRepeat(values.repeat);
    m_startField->setDate(values.start);
    showStartField(values.start.has_value());
}

void TaskRowEditor::setTagSuggestions(const QStringList& tags) {
    // Each call gives the completer a new model, parented to the completer.
    m_tagCompleter->setModel(new QStringListModel(tags, m_tagCompleter));
}

// Completes only the text between the last comma before the cursor and the cursor. Example: in
// "home, wo|rk" the prefix is "wo". An empty prefix or no matching tag hides the popup.
void TaskRowEditor::completeTag() {
    const QString text = m_tagsField->text().left(m_tagsField->cursorPosition());
    const QString typed = text.mid(text.lastIndexOf(u',') + 1).trimmed();
    if (typed.isEmpty()) {
        m_tagCompleter->popup()->hide();
        return;
    }
    m_tagCompleter->setCompletionPrefix(typed);
    if (m_tagCompleter->completionCount() == 0) {
        m_tagCompleter->popup()->hide();
        return;
    }
    m_tagCompleter->complete();
}

// Replaces the tag the cursor is in, from after the previous comma to the next comma or the end. A
// space goes before it unless it is the first tag. Example: "home,wo|rk, x" with "Work" chosen
// gives "home, Work, x", with the cursor after "Work".
void TaskRowEditor::insertTag(const QString& tag) {
    const QString text = m_tagsField->text();
    const int cursor = m_tagsField->cursorPosition();
    const qsizetype start = text.left(cursor).lastIndexOf(u',') + 1;
    qsizetype end = text.indexOf(u',', cursor);
    if (end < 0)
        end = text.size();
    const QString before = text.left(start);
    const QString replaced = (start > 0 ? QStringLiteral(" ") : QString()) + tag;
    m_tagsField->setText(before + replaced + text.mid(end));
    m_tagsField->setCursorPosition(int(before.size() + replaced.size()));
}

// The start field and its add button are shown one at a time.
void TaskRowEditor::showStartField(bool shown) {
    m_startField->setHidden(!shown);
    m_addStartButton->setHidden(shown);
}

// An empty rule means no repeat. The accessible description and the tooltip carry the full words,
// since the button text may be cut.
void TaskRowEditor::setRepeat(const QString& rule) {
    m_repeat = rule;
    const QString words = repeatText(rule);
    // Short enough to leave the due date in view; the tooltip says it whole.
    const QString text = rule.isEmpty() ? tr("Repeat", "Repeat control of a task that does "
                                                       "not repeat")
                                        : QStringLiteral("\u21BB ") + words;
    m_repeatLabel = text;
    showRepeatText();
    m_repeatButton->setAccessibleDescription(words);
    m_repeatButton->setToolTip(rule.isEmpty() ? tr("Does not repeat", "Tooltip") : words);
}

// The room is the editor's width minus the due field, two gaps and 16 px of button margin. It is
// kept between the shortest label's width and 120 px, or that width if it is wider. Example: width
// 300 and a due field of 150 give a room of 130, and 120 are shown.
void TaskRowEditor::showRepeatText() {
    // The due date keeps its whole width; the repeat rule gives way, down to a word or so.
    const QFontMetrics metrics = m_repeatButton->fontMetrics();
    const int buttonMargins = 16;
    const int room = width() - m_dueField->sizeHint().width() - 2 * kSpacing - buttonMargins;
    const int least = metrics.horizontalAdvance(QStringLiteral("\u21BB Repeat"));
    const int shown = std::clamp(room, least, std::max(least, 120));
    m_repeatButton->setText(metrics.elidedText(m_repeatLabel, Qt::ElideRight, shown));
}

// Rebuilt each time it opens, since the choices depend on the current due date. A rule that
// matches no choice, ignoring case, is listed first and checked, so it is kept.
void TaskRowEditor::fillRepeatMenu() {
    QMenu* menu = m_repeatButton->menu();
    menu->clear();
    const std::optional<DueDate> due = m_dueField->date();
    const std::vector<RepeatChoice> choices = repeatChoices(due ? due->day : QDate());
    bool shown = false;
    for (const RepeatChoice& choice : choices)
        shown = shown || choice.rule.compare(m_repeat, Qt::CaseInsensitive) == 0;
    if (!shown && !m_repeat.isEmpty()) {
        // The task's own rule, which no ready choice says: kept as it is.
        QAction* own = menu->addAction(
            menu->fontMetrics().elidedText(repeatText(m_repeat), Qt::ElideMiddle, 320));
        own->setCheckable(true);
        own->setChecked(true);
        menu->addSeparator();
    }
    for (const RepeatChoice& choice : choices) {
        QAction* action = menu->addAction(choice.title);
        action->setCheckable(true);
        action->setChecked(choice.rule.compare(m_repeat, Qt::CaseInsensitive) == 0);
        // Each action captures its own rule by value; clear() at the top drops the previous
        // actions.
        connect(action, &QAction::triggered, this, [this, rule = choice.rule] { setRepeat(rule); });
    }
    menu->addSeparator();
    QAction* custom = menu->addAction(tr("Custom…", "Repeat choice that opens a dialog"));
    connect(custom, &QAction::triggered, this, &TaskRowEditor::chooseCustomRepeat);
}

void TaskRowEditor::chooseCustomRepeat() {
    const std::optional<DueDate> due = m_dueField->date();
    // Without a due date the dialog counts from today. Its last argument is true only when the due
    // date has a time.
    RepeatDialog dialog(m_repeat, due ? due->day : QDate::currentDate(), due && due->time, this);
    if (dialog.exec() == QDialog::Accepted)
        setRepeat(dialog.rule());
    // The focus returns to the repeat button whether the dialog was accepted or not.
    m_repeatButton->setFocus(Qt::OtherFocusReason);
}

// Picks the widget for the field. The due date is revealed first, with a default date if it is
// empty. A hidden start date focuses its add button instead.
void TaskRowEditor::focusField(Field field) {
    QWidget* target = m_titleField;
    switch (field) {
    case Field::title:
        break;
    case Field::notes:
        target = m_notesField;
        break;
    case Field::due:
        revealDueField();
        target = m_dueField->textualDatePicker();
        break;
    case Field::tags:
        target = m_tagsField;
        break;
    case Field::start:
        target = m_startField->isHidden() ? static_cast<QWidget*>(m_addStartButton)
                                          : m_startField->textualDatePicker();
        break;
    }
    // The list view gives the editor itself the focus once it is shown.
    setFocusProxy(target);
    target->setFocus(Qt::OtherFocusReason);
}

void TaskRowEditor::revealDueField() {
    // Only an empty picker gets the default date, at midnight when setNewDatesAtMidnight was set.
    if (!m_dueField->date())
        m_dueField->setDate(defaultDueDate(brax::Clock::now(), m_newDatesAtMidnight));
    showDueField(true);
}

void TaskRowEditor::showDueField(bool shown) {
    m_dueField->setHidden(!shown);
    // A series counts from the due date: without one there is nothing to repeat from.
    m_repeatButton->setHidden(!shown);
    m_addReminderButton->setHidden(shown);
}

// Walks up the parent chain; the editor counts as owning itself.
bool TaskRowEditor::owns(const QWidget* widget) const {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (w == this)
            return true;
    }
    return false;
}

void TaskRowEditor::focusChanged(QWidget* now) {
    // No focus widget: another application or window took the focus, which ends nothing yet.
    if (m_finished || !now || owns(now))
        return;
    finish(true);
}

// Runs once, so later calls, such as the one from the destructor, do nothing. Open calendar panels
// and suggestions are closed before the signal tells the delegate to commit or cancel.
void TaskRowEditor::finish(bool keep) {
    if (m_finished)
        return;
    m_finished = true;
    for (CustomExpandingDatePicker* field : {m_dueField, m_startField}) {
        if (ExpandingDatePicker* picker = field->textualDatePicker(); picker->panel())
            picker->closePanel(false);
    }
    closeKairosSuggestions();
    if (keep)
        emit editingFinished();
    else
        emit editingCancelled();
}

// A new palette or style re-tints the icon in the current button text colour.
void TaskRowEditor::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::Polish)
        tintAddReminderIcon();
}

// A new width changes how much of the repeat rule fits.
void TaskRowEditor::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    showRepeatText();
}

void TaskRowEditor::tintAddReminderIcon() {
    const QImage icon = brax::ui::tinted(calendarTemplateImage(16, devicePixelRatioF()),
                                         palette().color(QPalette::ButtonText));
    m_addReminderButton->setIcon(QIcon(QPixmap::fromImage(icon)));
}

void TaskRowEditor::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // The row moved (it grew, the list laid itself out): the calendar goes with it.
    m_dueField->textualDatePicker()->repositionPanel();
    m_startField->textualDatePicker()->repositionPanel();
}

// Only key presses are handled here. Return or Enter keeps the values and ends editing, except for
// new lines in the notes, a completion pick in the tags, and suggestions in the title. Escape
// cancels from any filtered part. Returning true keeps the widget from seeing the key.
bool TaskRowEditor::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (watched == m_notesField) {
            // The notes take Return and Shift+Return as new lines; Ctrl+Return keeps them.
            if (!(key->modifiers() & Qt::ControlModifier))
                break;
            finish(true);
            return true;
        }
        if (watched == m_tagsField) {
            // Return takes the tag the completion offers; otherwise it keeps the changes.
            if (m_tagCompleter->popup()->isVisible())
                break;
            finish(true);
            return true;
        }
        // Ctrl+Return acts only on the title with a suggestion showing; anywhere else the key
        // passes on without finishing.
        if (key->modifiers() & Qt::ControlModifier) {
            // Takes the title's date suggestion; without one the key is someone else's.
            const std::optional<KairosParseItem> item = kairosParseItem();
            if (watched != m_titleField || !item)
                break;
            applyKairosSuggestion(*item);
            return true;
        }
        // A suggestion chosen with Down is taken by Return.
        if (watched == m_titleField && m_kairosParseController &&
            m_kairosParseController->hasSelection() && kairosParseItem()) {
            m_kairosParseController->chooseSelectedItem();
            return true;
        }
        finish(true);
        return true;
    case Qt::Key_Down:
    case Qt::Key_Up:
        // With a suggestion showing, Down selects in the panel and Up clears the selection. Both
        // are swallowed, so the title's cursor stays put.
        if (watched == m_titleField && kairosParseItem()) {
            if (key->key() == Qt::Key_Down)
                m_kairosParseController->moveSelection(1);
            else if (m_kairosParseController->hasSelection())
                m_kairosParseController->clearSelection();
            return true;
        }
        break;
    case Qt::Key_Escape:
        finish(false);
        return true;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace tarvo::app
