// SPDX-License-Identifier: GPL-3.0-or-later
// Renders every control of the library in the light and the dark palette at 1 and 2 pixels per
// point into PNG files, for looking at them: braxui-gallery <output folder>.
#include <BraxUI/CircularCheckButton.h>
#include <BraxUI/ColoredButton.h>
#include <BraxUI/Colors.h>
#include <BraxUI/ImageExtensions.h>
#include <BraxUI/RoundedLabel.h>

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <cstdio>

using namespace brax::ui;

namespace {

// Five list colours used by every section below; index 1 is used by the delegate row.
const QColor kListColors[] = {QColor(255, 149, 0), QColor(175, 82, 222), QColor(52, 199, 89),
                              QColor(0, 122, 255), QColor(255, 45, 85)};

// A bold label; the layout that receives it takes ownership.
QLabel* heading(const QString& text) {
    auto* label = new QLabel(text);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// A horizontal row with 8-point spacing, appended to the column, which owns it.
QHBoxLayout* row(QVBoxLayout* column) {
    auto* layout = new QHBoxLayout;
    layout->setSpacing(8);
    column->addLayout(layout);
    return layout;
}

// A monochrome template picture (a flame-like drop) to show tinting.
QImage templateImage(qreal ratio) {
    // 16 by 16 points at the given ratio, transparent where the drop is not drawn.
    QImage image(QSize(16, 16) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath drop;
    // The drop runs from its tip at (8, 1) down the right side; the arc is the lower half of the
    // ellipse in (2, 5, 12, 10), from its right point (14, 10) through (8, 15) to (2, 10), and
    // arcTo adds a line from (14, 11) to the arc's start.
    drop.moveTo(8, 1);
    drop.cubicTo(12, 6, 14, 9, 14, 11);
    drop.arcTo(QRectF(2, 5, 12, 10), 0, -180);
    drop.cubicTo(2, 9, 4, 6, 8, 1);
    // The fill is black because tinting replaces the colour; only each pixel's opacity carries
    // over.
    painter.fillPath(drop, Qt::black);
    return image;
}

// A task row painted the way an item delegate paints it, from the controls' drawing functions.
class DelegateRow : public QWidget {
public:
    // 300 by 36 points leaves room for everything painted, the rightmost part ending at x 296.
    QSize sizeHint() const override { return {300, 36}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QColor list = kListColors[1];
        // A 4-point bar spanning 4 to 32, centred in the 36-point row.
        ColoredButton::draw(painter, QRectF(0, 4, 4, 28), list);
        // An 18-point circle at y 9 is centred vertically; the checked one takes the list colour
        // for both ring and dot.
        CircularCheckButton::draw(painter, QRectF(12, 9, 18, 18), true, list, list);
        // The unchecked one takes the palette's label and accent colours.
        CircularCheckButton::draw(painter, QRectF(150, 9, 18, 18), false,
                                  semanticColor(SemanticColor::Label, palette()),
                                  semanticColor(SemanticColor::ControlAccent, palette()));
        // The done task is drawn in the dimmer tertiary colour, the open one in the label colour.
        painter.setPen(semanticColor(SemanticColor::TertiaryLabel, palette()));
        painter.drawText(QRectF(38, 0, 100, 36), Qt::AlignVCenter, QStringLiteral("Done task"));
        painter.setPen(semanticColor(SemanticColor::Label, palette()));
        painter.drawText(QRectF(176, 0, 80, 36), Qt::AlignVCenter, QStringLiteral("Open task"));
        // The badge spans x 250 to 296, inside the row's hint.
        RoundedLabel::drawBackground(painter, QRectF(250, 9, 46, 18),
                                     semanticColor(SemanticColor::ControlAccent, palette()),
                                     RoundedLabel::kCornerRadius);
    }
};

QWidget* makeGallery(bool dark, qreal ratio) {
    auto* gallery = new QWidget;
    // Child widgets inherit this palette; auto-filled background paints the window colour, so the
    // PNG shows it.
    gallery->setPalette(appearancePalette(dark));
    gallery->setAutoFillBackground(true);
    auto* column = new QVBoxLayout(gallery);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(10);
    // A copy of the resolved palette serves for the semantic colours below.
    const QPalette palette = gallery->palette();

    column->addWidget(heading(QStringLiteral("CircularCheckButton")));
    QHBoxLayout* checks = row(column);
    // The first two buttons keep the palette's colours.
    for (const bool checked : {false, true}) {
        auto* button = new CircularCheckButton;
        button->setChecked(checked);
        checks->addWidget(button);
    }
    for (const QColor& color : kListColors) {
        for (const bool checked : {false, true}) {
            auto* button = new CircularCheckButton;
            button->setColor(color);
            button->setHighlightColor(color);
            button->setChecked(checked);
            checks->addWidget(button);
        }
    }
    // A larger button shows how the drawing scales.
    auto* large = new CircularCheckButton;
    large->setFixedSize(32, 32);
    large->setChecked(true);
    checks->addWidget(large);
    checks->addStretch();

    column->addWidget(heading(QStringLiteral("ColoredButton")));
    QHBoxLayout* swatches = row(column);
    // A ColoredButton without a fill colour shows the palette's gray.
    swatches->addWidget(new ColoredButton);
    for (const QColor& color : kListColors) {
        auto* swatch = new ColoredButton;
        swatch->setFillColor(color);
        swatches->addWidget(swatch);
        auto* bar = new ColoredButton;
        bar->setFillColor(color);
        // A 4 by 28 bar, the shape the delegate row paints.
        bar->setFixedSize(4, 28);
        swatches->addWidget(bar);
    }
    swatches->addStretch();

    column->addWidget(heading(QStringLiteral("RoundedLabel")));
    QHBoxLayout* labels = row(column);
    auto* done = new RoundedLabel(QStringLiteral("✓ 12 Dec 2026"));
    done->setAdditionalPadding(3);
    labels->addWidget(done);
    auto* left = new RoundedLabel(QStringLiteral("3 days"));
    left->setRounded(false);
    // These two labels are not rounded and so have no background; only their text colour, set
    // through WindowText, shows.
    QPalette green = palette;
    green.setColor(QPalette::WindowText, semanticColor(SemanticColor::SystemGreen, palette));
    left->setPalette(green);
    labels->addWidget(left);
    auto* late = new RoundedLabel(QStringLiteral("12 days"));
    late->setRounded(false);
    QPalette red = palette;
    red.setColor(QPalette::WindowText, semanticColor(SemanticColor::SystemRed, palette));
    late->setPalette(red);
    labels->addWidget(late);
    auto* square = new RoundedLabel(QStringLiteral("square"));
    square->setAdditionalPadding(3);
    square->setRounded(false);
    square->setFillColor(semanticColor(SemanticColor::SystemOrange, palette));
    labels->addWidget(square);
    labels->addStretch();

    column->addWidget(heading(QStringLiteral("makeCircle and tinted")));
    QHBoxLayout* images = row(column);
    for (const QColor& color : kListColors) {
        auto* label = new QLabel;
        // The circle is made at the gallery's ratio, so it stays sharp in a 2x image.
        label->setPixmap(QPixmap::fromImage(makeCircle(color, 12, ratio)));
        images->addWidget(label);
    }
    // The same template is tinted with three semantic colours.
    const QImage flame = templateImage(ratio);
    for (const SemanticColor hue :
         {SemanticColor::Label, SemanticColor::SystemOrange, SemanticColor::SystemRed}) {
        auto* label = new QLabel;
        label->setPixmap(QPixmap::fromImage(tinted(flame, semanticColor(hue, palette))));
        images->addWidget(label);
    }
    images->addStretch();

    column->addWidget(heading(QStringLiteral("Semantic colours")));
    QHBoxLayout* texts = row(column);
    const std::pair<SemanticColor, const char*> samples[] = {
        {SemanticColor::Label, "Label"},
        {SemanticColor::SecondaryLabel, "Secondary"},
        {SemanticColor::TertiaryLabel, "Tertiary"},
        {SemanticColor::SystemOrange, "Orange"},
        {SemanticColor::SystemRed, "Red"},
        {SemanticColor::SystemGreen, "Green"},
        {SemanticColor::SystemGray, "Gray"},
        {SemanticColor::ControlAccent, "Accent"}};
    for (const auto& [role, name] : samples) {
        auto* label = new QLabel(QLatin1String(name));
        QPalette colored = palette;
        colored.setColor(QPalette::WindowText, semanticColor(role, palette));
        label->setPalette(colored);
        texts->addWidget(label);
    }
    texts->addStretch();

    column->addWidget(heading(QStringLiteral("Rows drawn by a delegate")));
    column->addWidget(new DelegateRow);
    return gallery;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Without an argument, images go to the current folder.
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    // mkpath creates any missing parents; its failure is not checked here but shows up as a failed
    // save.
    QDir().mkpath(folder);
    for (const bool dark : {false, true}) {
        for (const qreal ratio : {1.0, 2.0}) {
            QWidget* gallery = makeGallery(dark, ratio);
            // The widget is shown for layout and polish, but no window appears.
            gallery->setAttribute(Qt::WA_DontShowOnScreen);
            gallery->show();
            // Sizing after show lets the hint use the polished style.
            gallery->adjustSize();
            // No fill is needed, since the gallery paints its own background.
            QImage image(gallery->size() * ratio, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            gallery->render(&image);
            // For example braxui-dark-2x.png; arg(double) writes 1.0 and 2.0 as 1 and 2.
            const QString path =
                QStringLiteral("%1/braxui-%2-%3x.png")
                    .arg(folder, dark ? QStringLiteral("dark") : QStringLiteral("light"))
                    .arg(ratio);
            // The first file that cannot be written ends the program with status 1.
            if (!image.save(path)) {
                std::fprintf(stderr, "Could not write %s\n", qPrintable(path));
                return 1;
            }
            std::printf("%s\n", qPrintable(path));
            // The gallery has no parent, so it is deleted here, taking its children with it.
            delete gallery;
        }
    }
    return 0;
}
