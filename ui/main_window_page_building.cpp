// The main window's pages built from their tables: the black panel with the backdrop picture,
// then every control of the page with its place, font, colours, hint and field.
#include "model/field_captions.h"
#include "model/field_checks.h"
#include "model/field_names.h"
#include "model/option_catalogue.h"
#include "ui/black_panel.h"
#include "ui/choice_box.h"
#include "ui/fitted_font.h"
#include "ui/main_window.h"
#include "ui/marked_button.h"
#include "ui/narrowed_captions.h"
#include "ui/own_colours.h"
#include "ui/scaling.h"
#include "ui/text_codec.h"
#include "ui/typing_limit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCompleter>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResource>
#include <QStyle>
#include <algorithm>
#include <utility>

namespace setwright::ui {
namespace {

QColor colourOf(TextColour colour) {
    switch (colour) {
    case TextColour::Yellow:
        return QColor(255, 255, 0);
    case TextColour::Red:
        return QColor(255, 0, 0);
    case TextColour::WindowText:
        break;
    }
    return QApplication::palette().color(QPalette::WindowText);
}

// How much of a control's width shows: a neighbour that starts inside it covers the rest (the
// radio buttons of the gamma colours overlap).
int visibleWidth(const ControlRow& row, const PageTable& page) {
    int width = row.width;
    for (const auto& other : page.rows) {
        const bool overlapsVertically =
            other.top < row.top + row.height && row.top < other.top + other.height;
        if (&other != &row && overlapsVertically && other.left > row.left &&
            other.left < row.left + width)
            width = other.left - row.left;
    }
    return width;
}

// The page backdrop as built for the common resolutions (assets/tools/make_backdrops.cpp):
// raw 32-bit pixels, read in place from the program's resources; null for other sizes.
QImage prescaledBackdrop(QSize pixels) {
    const QResource resource(
        QStringLiteral(":/art/backdrop_%1x%2.rgb32").arg(pixels.width()).arg(pixels.height()));
    const qint64 bytes = qint64(pixels.width()) * pixels.height() * 4;
    const uchar* data = resource.data();
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression ||
        resource.size() != bytes || reinterpret_cast<quintptr>(data) % 4 != 0)
        return {};
    return QImage(data, pixels.width(), pixels.height(), qsizetype{pixels.width()} * 4,
                  QImage::Format_RGB32);
}

// Each page button's Alt shortcut: the first letter of the word given, underlined in its caption.
// One letter per page stands for one button.
QString withMnemonic(const QString& caption, std::string_view button) {
    static constexpr std::pair<std::string_view, std::string_view> words[] = {
        {"Button1", "Make"}, {"Button2", "startup"}, {"Button3", "autoexec"},
        {"Button4", "Save"}, {"Button5", "Create"},  {"Button6", "Partial"},
    };
    QString text = caption;
    text.replace(QLatin1Char('&'), QStringLiteral("&&"));
    for (const auto& [name, word] : words) {
        const qsizetype at = name == button ? text.indexOf(fromAnsi(word)) : -1;
        if (at >= 0)
            text.insert(at, QLatin1Char('&'));
    }
    return text;
}

} // namespace

const QPixmap& TForm1::pageBackdrop(QSize size) {
    // Scaled once, as a label with scaled contents would scale it for each page, and shared.
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = size * ratio;
    if (backdrop_.size() != pixels) {
        QImage picture = prescaledBackdrop(pixels);
        if (picture.isNull())
            picture = QImage(QStringLiteral(":/art/backdrop.png"))
                          .convertToFormat(QImage::Format_RGB32)
                          .scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        backdrop_ = QPixmap::fromImage(std::move(picture));
        backdrop_.setDevicePixelRatio(ratio);
    }
    return backdrop_;
}

void TForm1::buildPage(int index, const PageTable& page) {
    const Scale scale(scale_);
    QWidget* sheet = TabSheet[index];

    QFrame* panel = makeBlackPanel(sheet, QRect(0, 0, scale.px(kPageWidth), scale.px(kPageHeight)));
    panel->setObjectName(fromAnsi(page.panel));
    Panel[index] = panel;

    auto* image = new QLabel(panel);
    image->setObjectName(fromAnsi(page.image));
    image->setGeometry(1, 1, panel->width() - 2, panel->height() - 2);
    image->setPixmap(pageBackdrop(image->size()));
    Image[index] = image;

    QCompleter placeholder; // lent to each choice box while it is made editable
    for (const auto& row : page.rows)
        buildControl(row, panel, visibleWidth(row, page), placeholder);
    tieLabelsToFields(page);
    if (Edit14 != nullptr && Edit14->parentWidget() == panel)
        showDefaultGameProgram(); // once the game folder it looks at is built too
    if (sheet->isVisible())
        panel->show(); // a page built while on show (its children follow the panel)
}

void TForm1::tieLabelsToFields(const PageTable& page) {
    // A screen reader announces a field by its caption, the text of the label beside it, not by
    // its value: the label is tied to the field, and the field carries the caption as its name.
    // A field that is no option (the game program) shares its hint with its label instead.
    for (const auto& field : page.rows) {
        if (field.kind != ControlKind::ChoiceBox && field.kind != ControlKind::TextField)
            continue;
        const std::string_view caption = fieldCaption(field.name);
        for (const auto& label : page.rows) {
            if (label.kind != ControlKind::Label ||
                !(caption.empty() ? !field.hint.empty() && label.hint == field.hint
                                  : label.caption == caption))
                continue;
            QWidget* widget = controls_.at(std::string(field.name));
            static_cast<QLabel*>(controls_.at(std::string(label.name)))->setBuddy(widget);
            widget->setAccessibleName(fromAnsi(label.caption).trimmed());
            break;
        }
    }
}

QWidget* TForm1::buildControl(const ControlRow& row, QWidget* panel, int visibleWidth,
                              QCompleter& placeholder) {
    const Scale scale(scale_);
    const QString name = fromAnsi(row.name);
    const QString caption = fromAnsi(row.caption);
    // Every control gets its font set: a page built inside the tab widget would otherwise fall
    // back to the application font.
    const QFont baseFont = scale.font(row.fontPixels > 0 ? row.fontPixels : kWindowFontPixels);
    QRect place = scale.rect(row.left, row.top, row.width, row.height);
    QWidget* widget = nullptr;

    switch (row.kind) {
    case ControlKind::ChoiceBox: {
        ChoiceBox* box =
            makeChoiceBox(panel, *pageStyle_, findField(row.name), baseFont, place,
                          QSize(std::max(4, scale.px(7)), std::max(2, scale.px(4))), placeholder);
        if (findFieldCheck(row.name))
            checkedBoxes_.emplace(box, row.name);
        options_.add(row.name, box);
        widget = box;
        break;
    }
    case ControlKind::TextField: {
        auto* edit = new QLineEdit(panel);
        edit->setFont(baseFont);
        // A field of the options; the game program is a setting of this computer instead.
        if (const FieldDefinition* definition = findField(row.name)) {
            if (definition->typingLimit > 0)
                edit->setValidator(new TypingLimit(definition->typingLimit, edit));
            edit->setText(fromAnsi(definition->defaultText));
            edit->setCursorPosition(0);
            options_.add(row.name, edit);
        }
        connectTextField(row.name, edit);
        widget = edit;
        break;
    }
    case ControlKind::TickBox:
    case ControlKind::RadioButton: {
        const bool radio = row.kind == ControlKind::RadioButton;
        QAbstractButton* button = radio ? static_cast<QAbstractButton*>(
                                              new MarkedButton<NarrowedRadioButton>(caption, panel))
                                        : new MarkedButton<NarrowedTickBox>(caption, panel);
        if (row.boxAtRight)
            button->setLayoutDirection(Qt::RightToLeft);
        button->setAutoFillBackground(!row.transparent);
        const int indicator =
            button->style()->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth
                                               : QStyle::PM_IndicatorWidth) +
            button->style()->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing
                                               : QStyle::PM_CheckBoxLabelSpacing);
        // Two pixels to spare: neighbouring radio buttons overlap by that much.
        const int stretch =
            captionStretch(baseFont, caption, scale.px(visibleWidth) - indicator - 1);
        button->setFont(baseFont);
        if (radio)
            static_cast<NarrowedRadioButton*>(button)->setCaptionStretch(stretch);
        else
            static_cast<NarrowedTickBox*>(button)->setCaptionStretch(stretch);
        button->installEventFilter(this);
        connectTickBox(row.name, button);
        options_.add(row.name, button);
        widget = button;
        break;
    }
    case ControlKind::Label: {
        auto* label = new NarrowedLabel(caption, panel);
        label->setAutoFillBackground(!row.transparent);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setFont(baseFont);
        // A label is as wide as its caption, which the layout gives; a stand-in font that draws
        // it wider is narrowed to that width. The credits (no layout width) take their text's.
        const int stretch = row.width > 0 ? captionStretch(baseFont, caption, place.width()) : 100;
        label->setCaptionStretch(stretch);
        const QSize text = label->sizeHint();
        const int textWidth = narrowedWidth(text.width(), stretch);
        place.setSize(
            QSize(row.width > 0 ? std::max(place.width(), textWidth - scale.px(2)) : text.width(),
                  std::max(place.height(), text.height())));
        widget = label;
        break;
    }
    case ControlKind::Button: {
        // The caption as the table gives it, its Alt shortcut letter underlined.
        auto* button = new NarrowedPushButton(withMnemonic(caption, row.name), panel);
        // A button that shows only an ellipsis is named for what it does.
        if (caption == QStringLiteral("\u2026"))
            button->setAccessibleName(fromAnsi(row.hint));
        // Enter presses the focused button, as Space does (and as on Windows); the window is no
        // dialog, so no button is pressed by Enter while another control has the focus.
        button->setAutoDefault(true);
        button->setFont(baseFont);
        button->setCaptionStretch(captionStretch(baseFont, caption, place.width() - scale.px(10)));
        button->installEventFilter(this);
        connectButton(row.name, button);
        widget = button;
        break;
    }
    }

    widget->setObjectName(name);
    widget->setGeometry(place);
    // A control takes the application's colours, not the black of the panel it stands on (the
    // frames of buttons, fields and boxes are shades of the window colour).
    QPalette palette = applicationColours(widget);
    if (row.fontPixels > 0 || row.colour != TextColour::WindowText) {
        // Labels draw with the Window roles, tick boxes and radio buttons with the Button roles.
        palette.setColor(QPalette::WindowText, colourOf(row.colour));
        palette.setColor(QPalette::ButtonText, colourOf(row.colour));
        palette.setColor(QPalette::Window, Qt::black);
        palette.setColor(QPalette::Button, Qt::black);
    }
    if (row.kind == ControlKind::ChoiceBox) {
        // A choice box is a white field, its line edit too, with black text whatever the desktop's
        // text colour; its list's edge is a shade of it.
        useOwnTextColours(palette, Qt::white, {QPalette::Base, QPalette::Button, QPalette::Window});
        palette.setColor(QPalette::Disabled, QPalette::Base, QColor(kDisabledWhiteField));
        static_cast<QComboBox*>(widget)->lineEdit()->setPalette(palette);
    }
    widget->setPalette(palette);
    if (!row.hint.empty()) {
        widget->setToolTip(fromAnsi(row.hint));
        widget->installEventFilter(this);
    }
    controls_.emplace(std::string(row.name), widget);
    return widget;
}

void TForm1::connectTickBox(std::string_view name, QAbstractButton* box) {
    if (name != field::gameSpelling)
        return;
    CheckBox21 = static_cast<QCheckBox*>(box);
    CheckBox21->setChecked(gameSpellingAtStart_);
    connect(CheckBox21, &QCheckBox::clicked, this, &TForm1::CheckBox21Click);
    makeEngineChoiceBeside(CheckBox21);
}

void TForm1::connectTextField(std::string_view name, QLineEdit* edit) {
    if (name == field::gameFolder) {
        // Under Wine the default game program depends on the game folder.
        connect(edit, &QLineEdit::editingFinished, this, [this] {
            if (Edit14 != nullptr)
                showDefaultGameProgram();
        });
    } else if (name == field::gameProgram) {
        Edit14 = edit;
        Edit14->setText(fromAnsi(storedGameProgram_));
        Edit14->setCursorPosition(0);
        connect(Edit14, &QLineEdit::editingFinished, this, &TForm1::Edit14Exit);
    }
}

} // namespace setwright::ui
