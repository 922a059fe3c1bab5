#include "ui/quake2.h"

#include "generators/generators.h"
#include "model/app_error.h"
#include "model/field_checks.h"
#include "model/option_catalogue.h"
#include "platform/startup_icons.h"
#include "platform/stored_state.h"
#include "ui/animation/animate2.h"
#include "ui/app_start.h"
#include "ui/black_panel.h"
#include "ui/error_guard.h"
#include "ui/program_icon.h"
#include "ui/quake2u2.h"
#include "ui/quake2u3.h"
#include "ui/scaling.h"
#include "ui/text_codec.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QResource>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolTip>
#include <QValidator>
#include <algorithm>
#include <array>
#include <functional>
#include <utility>
#include <vector>

namespace setwright::ui {
namespace {

constexpr int kHintShowMilliseconds = 2500;
constexpr int kDropDownWidth = 13;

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

QString qtext(std::string_view text) {
    return fromAnsi(std::string(text));
}

// The window's fonts stand in for a narrow bitmap font; where the stand-in draws a caption wider
// than the layout gives it, the font is narrowed so that the caption fits its place.
// Captions are narrowed only to a few shared stretches: every distinct stretch of a font is a font
// engine of its own, and loading one costs a full font match, so captions that share a stretch
// share its engine. The chosen stretch is the widest of these at which the caption fits (the
// narrowest if none does). The caption's width shrinks almost in proportion to the stretch, so
// the search starts at the stretch its exact width at full stretch points to and normally loads
// only the engine the caption is then drawn with.
constexpr std::array kSharedStretches{92, 84, 76, 68, 60};

QFont fittedFont(QFont font, const QString& caption, int room) {
    if (caption.isEmpty() || room <= 0)
        return font;
    // A caption that fits keeps an explicit full stretch, as it always has (for a condensed
    // stand-in face that is a little wider than the face's own width).
    font.setStretch(QFont::Unstretched);
    if (QFontMetrics(font).horizontalAdvance(caption) <= room)
        return font;
    // Whole-pixel widths are rounded: the caption fits while its exact width is below room + 0.5.
    const qreal fullWidth = QFontMetricsF(font).horizontalAdvance(caption);
    auto candidate =
        std::find_if(kSharedStretches.begin(), kSharedStretches.end() - 1,
                     [&](int stretch) { return fullWidth * stretch <= (room + 0.5) * 100; });
    for (; candidate != kSharedStretches.end() - 1; ++candidate) {
        font.setStretch(*candidate);
        if (QFontMetrics(font).horizontalAdvance(caption) <= room)
            return font;
    }
    font.setStretch(kSharedStretches.back());
    return font;
}

// The typing limit of a choice box: only typed text is held to it, so that a picked choice longer
// than the limit (ComboBox10 offers "0 " with a limit of 1) still shows in full.
class TypingLimit final : public QValidator {
public:
    TypingLimit(int limit, QObject* parent) : QValidator(parent), limit_(limit) {}
    State validate(QString& input, int&) const override {
        return input.size() <= limit_ ? Acceptable : Invalid;
    }

private:
    int limit_;
};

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
    return QImage(data, pixels.width(), pixels.height(), pixels.width() * 4, QImage::Format_RGB32);
}

// A choice box whose drop-down list is built when it first drops down. QComboBox builds the list
// at its first font change to hand it the font; here a font change before the list exists is
// kept until the list is needed (the list, a window of its own, takes the box's font anyway).
// It draws its own drop-down arrow: a picture named in the style sheet would be read through an
// image plugin, and loading one at the first paint cost the start-up several milliseconds.
class ChoiceBox final : public QComboBox {
public:
    // arrow: the arrow's size, 7 x 4 at 96 dpi.
    ChoiceBox(QWidget* parent, QSize arrow) : QComboBox(parent), arrow_(arrow) {}

    void showPopup() override {
        listNeeded_ = true;
        if (fontChanged_) {
            fontChanged_ = false;
            QEvent change(QEvent::FontChange);
            QComboBox::changeEvent(&change);
        }
        QComboBox::showPopup();
    }

protected:
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::FontChange && !listNeeded_) {
            fontChanged_ = true;
            QWidget::changeEvent(event); // repaint and size as for any widget
            return;
        }
        QComboBox::changeEvent(event);
    }

    void paintEvent(QPaintEvent* event) override {
        QComboBox::paintEvent(event);
        QStyleOptionComboBox option;
        initStyleOption(&option);
        // The arrow is centred in the drop-down button, right of the button's one-pixel edge;
        // its rows narrow by two pixels from the full width down to a point.
        const QRect button =
            style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this);
        const int left = button.left() + 1 + (button.width() - 1 - arrow_.width()) / 2;
        const int top = button.top() + (button.height() - arrow_.height()) / 2;
        QPainter painter(this);
        for (int row = 0; row < arrow_.height(); ++row) {
            const int inset =
                arrow_.height() > 1 ? row * (arrow_.width() - 1) / (2 * (arrow_.height() - 1)) : 0;
            painter.fillRect(left + inset, top + row, arrow_.width() - 2 * inset, 1, Qt::black);
        }
    }

private:
    QSize arrow_;
    bool listNeeded_ = false;
    bool fontChanged_ = false;
};

// The widest text the box offers or starts with fits into its edit part.
void fitChoiceBoxFont(QComboBox& box, const FieldDefinition& definition) {
    QStyleOptionComboBox option;
    option.initFrom(&box);
    option.editable = true;
    option.frame = true;
    const QRect edit = box.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                   QStyle::SC_ComboBoxEditField, &box);
    const int room = edit.width() - 6; // the edit's own margins and the cursor
    const QFontMetrics metrics(box.font());
    QString widest = qtext(definition.defaultText);
    for (auto choice : definition.choices)
        if (metrics.horizontalAdvance(qtext(choice)) > metrics.horizontalAdvance(widest))
            widest = qtext(choice);
    box.setFont(fittedFont(box.font(), widest, room));
    box.lineEdit()->setFont(box.font());
}

// A tab widget that reports the page about to show before it shows: the page is then built
// before the switch, so the focus moves into it exactly as into a page built from the start.
class PageTabs final : public QTabWidget {
public:
    PageTabs(QWidget* parent, std::function<void(int)> aboutToShow) : QTabWidget(parent) {
        auto* bar = new QTabBar(this);
        bar->setObjectName(QStringLiteral("qt_tabwidget_tabbar"));
        bar->setDrawBase(false);
        // Connected before the tab widget connects its own page switch in setTabBar().
        connect(bar, &QTabBar::currentChanged, this, [show = std::move(aboutToShow)](int index) {
            if (index >= 0)
                show(index);
        });
        setTabBar(bar);
    }
};

} // namespace

TForm1::TForm1(Dialogs& dialogs, GammaStore& gamma, StartUp startUp, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      layout_(HostLayout::fromEnvironment()), registry_(openUserRegistry(layout_)),
      PBShellLink1(*registry_, layout_), dialogs_(dialogs), gamma_(gamma),
      scale_(Scale::forWidget(*this).factor()) {
    useStandInFonts();
    const Scale scale(scale_);
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(kApplicationTitle);
    setWindowIcon(programIcon());
    setFont(scale.font(kWindowFontPixels));
    setFixedSize(scale.px(kClientWidth), scale.px(kClientHeight));

    const auto& pages = mainWindowPages();
    for (int i = 0; i < static_cast<int>(pages.size()); ++i)
        for (const auto& row : pages[static_cast<std::size_t>(i)].rows)
            pageOfControl_.emplace(row.name, i);
    options_.onMissingField([this](std::string_view field) { ensurePageOf(field); });

    PageControl1 = new PageTabs(this, [this](int index) { ensurePage(index); });
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(0, 0, width(), height());
    PageControl1->setUsesScrollButtons(false);
    PageControl1->setDocumentMode(false);
    QTabBar* tabs = PageControl1->tabBar();
    tabs->setFocusPolicy(Qt::StrongFocus); // a click on a tab takes the focus, as on Windows
    tabs->setExpanding(false);
    tabs->setFont(font());
    applyPageControlStyle(0);
    // The tabs first, to measure their row; the controls are made under the final style sheet
    // (setting it again later would undo their colours).
    for (int i = 0; i < static_cast<int>(pages.size()); ++i) {
        TabSheet[i] = new QWidget;
        TabSheet[i]->setObjectName(qtext(pages[static_cast<std::size_t>(i)].tabSheet));
        PageControl1->addTab(TabSheet[i], qtext(pages[static_cast<std::size_t>(i)].caption));
    }
    PageControl1->ensurePolished();
    tabs->ensurePolished();
    applyPageControlStyle(tabs->sizeHint().height());
    // Only the first page is built now; the others follow on first need (ensurePage).
    pagesReady_ = true;
    ensurePage(0);

    Animate2 = new ui::Animate2(this);
    Animate2->setObjectName(QStringLiteral("Animate2"));
    Animate2->move(scale.px(kAnimationLeft), scale.px(kAnimationTop));
    Animate2->raise();

    connect(qApp, &QApplication::focusChanged, this, &TForm1::onFocusChanged);
    PageControl1->setCurrentIndex(0);
    tabs->setFocus(Qt::OtherFocusReason);

    if (startUp == StartUp::Run)
        FormCreate();
}

TForm1::~TForm1() {
    // The controls go after this body has run; the focus changes their removal causes must not
    // reach this window any more.
    disconnect(qApp, nullptr, this, nullptr);
}

void TForm1::applyPageControlStyle(int tabRowHeight) {
    // The page area is 641 x 480 inside the 649 x 510 client area, below a row of tabs 20 high
    // (the selected tab stands 2 pixels above the others); the tab under the mouse is highlighted.
    const Scale scale(scale_);
    const int tabHeight = scale.px(kTabHeight);
    const int rowHeight = tabRowHeight > 0 ? tabRowHeight : tabHeight;
    const int side = std::max(0, (scale.px(kClientWidth) - scale.px(kPageWidth)) / 2 - 1);
    const int bottom = side;
    // The pane overlaps the tab row by one pixel and has a one-pixel border.
    const int top =
        std::max(0, scale.px(kClientHeight) - (rowHeight - 1) - 2 - bottom - scale.px(kPageHeight));
    const QString sheet =
        QStringLiteral(
            "QTabWidget::pane { border: 1px solid #8c8c8c; background: #d4d0c8;"
            " padding: %1px %2px %3px %2px; top: -1px; }"
            "QTabBar::tab { padding: 0px %5px; margin: 0px; border: 1px solid #8c8c8c;"
            " border-bottom: none; background: #d4d0c8; color: black; }"
            "QTabBar::tab:selected { height: %4px; background: #ece9e2; }"
            "QTabBar::tab:!selected { height: %7px; margin-top: 2px; }"
            "QTabBar::tab:hover { background: #f6f2b8; color: #00007f; }"
            "QTabBar::tab:focus { color: #00007f; }"
            // Narrow choice boxes: a slim drop-down button leaves room for the text.
            "QComboBox { border: 1px solid #7a7a7a; background: white; padding: 0px 0px 0px 1px; }"
            "QComboBox::drop-down { width: %6px; border-left: 1px solid #a0a0a0;"
            " background: #d4d0c8; }")
            .arg(top)
            .arg(side)
            .arg(bottom)
            .arg(tabHeight - 1)
            .arg(scale.px(6))
            .arg(scale.px(kDropDownWidth))
            .arg(tabHeight - 3);
    // Applying a style sheet re-polishes every widget under it: skip it when nothing changed
    // (the measured tab row is normally as high as the first guess).
    if (PageControl1->styleSheet() != sheet)
        PageControl1->setStyleSheet(sheet);
}

void TForm1::setOutputWindow(TForm2* form) {
    form2_ = form;
}

void TForm1::setCustomAliasWindow(TForm3* form) {
    form3_ = form;
}

void TForm1::requireWindows() const {
    if (!form2_ || !form3_)
        throw AppError("The output window or the custom-alias window does not exist");
}

void TForm1::ensurePage(int index) {
    const auto& pages = mainWindowPages();
    if (!pagesReady_ || index < 0 || index >= static_cast<int>(pages.size()) ||
        built_[static_cast<std::size_t>(index)])
        return;
    built_[static_cast<std::size_t>(index)] = true;
    buildPage(index, pages[static_cast<std::size_t>(index)]);
    linkTabOrder();
}

void TForm1::ensurePageOf(std::string_view name) {
    auto found = pageOfControl_.find(name);
    if (found != pageOfControl_.end())
        ensurePage(found->second);
}

void TForm1::linkTabOrder() {
    // The page tabs, then each built page's controls in their table order; a page built later
    // takes its place in the chain as if all had been built at once.
    std::vector<QWidget*> chain{PageControl1->tabBar()};
    const auto& pages = mainWindowPages();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (!built_[i])
            continue;
        std::vector<const ControlRow*> rows;
        for (const auto& row : pages[i].rows)
            if (row.tab >= 0)
                rows.push_back(&row);
        std::ranges::sort(rows, {}, &ControlRow::tab);
        for (const ControlRow* row : rows)
            chain.push_back(controls_.at(std::string(row->name)));
    }
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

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
    panel->setObjectName(qtext(page.panel));
    Panel[index] = panel;

    auto* image = new QLabel(panel);
    image->setObjectName(qtext(page.image));
    image->setGeometry(1, 1, panel->width() - 2, panel->height() - 2);
    image->setPixmap(pageBackdrop(image->size()));
    Image[index] = image;

    QCompleter placeholder; // lent to each choice box while it is made editable
    for (const auto& row : page.rows)
        buildControl(row, panel, visibleWidth(row, page), placeholder);
    if (sheet->isVisible())
        panel->show(); // a page built while on show (its children follow the panel)
}

QWidget* TForm1::buildControl(const ControlRow& row, QWidget* panel, int visibleWidth,
                              QCompleter& placeholder) {
    const Scale scale(scale_);
    const QString name = qtext(row.name);
    const QString caption = qtext(row.caption);
    // Every control gets its font set: a page built inside the tab widget would otherwise fall
    // back to the application font.
    const QFont baseFont = scale.font(row.fontPixels > 0 ? row.fontPixels : kWindowFontPixels);
    QRect place = scale.rect(row.left, row.top, row.width, row.height);
    QWidget* widget = nullptr;

    switch (row.kind) {
    case ControlKind::ChoiceBox: {
        auto* box = new ChoiceBox(panel, QSize(std::max(4, scale.px(7)), std::max(2, scale.px(4))));
        // Editable through a line edit given to it: setEditable() would also build the drop-down
        // list now and a completer thrown away at once.
        auto* edit = new QLineEdit(box);
        edit->setPalette(box->palette());
        edit->setCompleter(&placeholder); // keeps the box from making a completer of its own
        box->setLineEdit(edit);
        box->setCompleter(nullptr); // typed text stays exactly as typed
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setMaxVisibleItems(8);
        if (const FieldDefinition* definition = findField(row.name)) {
            for (auto choice : definition->choices)
                box->addItem(qtext(choice));
            if (definition->typingLimit > 0)
                box->setValidator(new TypingLimit(definition->typingLimit, box));
            box->setEditText(qtext(definition->defaultText));
            box->setFont(baseFont);
            box->setGeometry(place);
            fitChoiceBoxFont(*box, *definition);
        }
        if (findFieldCheck(row.name))
            checkedBoxes_.emplace(box, row.name);
        options_.add(row.name, box);
        widget = box;
        break;
    }
    case ControlKind::TextField: {
        auto* edit = new QLineEdit(panel);
        edit->setFont(baseFont);
        if (const FieldDefinition* definition = findField(row.name)) {
            if (definition->typingLimit > 0)
                edit->setMaxLength(definition->typingLimit);
            edit->setText(qtext(definition->defaultText));
            edit->setCursorPosition(0);
        }
        options_.add(row.name, edit);
        widget = edit;
        break;
    }
    case ControlKind::TickBox:
    case ControlKind::RadioButton: {
        QAbstractButton* button = row.kind == ControlKind::TickBox
                                      ? static_cast<QAbstractButton*>(new QCheckBox(caption, panel))
                                      : new QRadioButton(caption, panel);
        if (row.boxAtRight)
            button->setLayoutDirection(Qt::RightToLeft);
        button->setAutoFillBackground(true);
        const bool radio = row.kind == ControlKind::RadioButton;
        const int indicator =
            button->style()->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth
                                               : QStyle::PM_IndicatorWidth) +
            button->style()->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing
                                               : QStyle::PM_CheckBoxLabelSpacing);
        // Two pixels to spare: neighbouring radio buttons overlap by that much.
        button->setFont(fittedFont(baseFont, caption, scale.px(visibleWidth) - indicator - 1));
        button->installEventFilter(this);
        connectTickBox(row.name, button);
        options_.add(row.name, button);
        widget = button;
        break;
    }
    case ControlKind::Label: {
        auto* label = new QLabel(caption, panel);
        label->setAutoFillBackground(!row.transparent);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // A label is as wide as its caption, which the layout gives; a stand-in font that draws
        // it wider is narrowed to that width. The credits (no layout width) take their text's.
        if (row.width > 0)
            label->setFont(fittedFont(baseFont, caption, place.width()));
        else
            label->setFont(baseFont);
        const QSize text = label->sizeHint();
        place.setSize(QSize(row.width > 0 ? std::max(place.width(), text.width() - scale.px(2))
                                          : text.width(),
                            std::max(place.height(), text.height())));
        widget = label;
        break;
    }
    case ControlKind::Button: {
        auto* button = new QPushButton(caption, panel);
        button->setAutoDefault(false);
        button->setFont(fittedFont(baseFont, caption, place.width() - scale.px(10)));
        button->installEventFilter(this);
        connectButton(row.name, button);
        widget = button;
        break;
    }
    }

    widget->setObjectName(name);
    widget->setGeometry(place);
    if (row.fontPixels > 0 || row.colour != TextColour::WindowText) {
        QPalette palette = widget->palette();
        // Labels draw with the Window roles, tick boxes and radio buttons with the Button roles.
        palette.setColor(QPalette::WindowText, colourOf(row.colour));
        palette.setColor(QPalette::ButtonText, colourOf(row.colour));
        palette.setColor(QPalette::Window, Qt::black);
        palette.setColor(QPalette::Button, Qt::black);
        widget->setPalette(palette);
    }
    if (!row.hint.empty()) {
        widget->setToolTip(qtext(row.hint));
        widget->installEventFilter(this);
    }
    controls_.emplace(std::string(row.name), widget);
    return widget;
}

void TForm1::connectButton(std::string_view name, QPushButton* button) {
    struct Action {
        std::string_view name;
        QPushButton* TForm1::*member;
        void (TForm1::*click)();
    };
    static constexpr Action actions[] = {
        {"Button1", &TForm1::Button1, &TForm1::Button1Click},
        {"Button2", &TForm1::Button2, &TForm1::Button2Click},
        {"Button3", &TForm1::Button3, &TForm1::Button3Click},
        {"Button4", &TForm1::Button4, &TForm1::Button4Click},
        {"Button5", &TForm1::Button5, &TForm1::Button5Click},
        {"Button6", &TForm1::Button6, &TForm1::Button6Click},
    };
    for (const Action& action : actions)
        if (action.name == name) {
            this->*action.member = button;
            connect(button, &QPushButton::clicked, this, action.click);
        }
}

void TForm1::connectTickBox(std::string_view name, QAbstractButton* box) {
    if (name != "CheckBox21")
        return;
    CheckBox21 = static_cast<QCheckBox*>(box);
    CheckBox21->setChecked(gameSpellingAtStart_);
    connect(CheckBox21, &QCheckBox::clicked, this, &TForm1::CheckBox21Click);
}

QWidget* TForm1::control(std::string_view name) const {
    // Building a page on first need changes no value the caller can see: the page's controls
    // come with their defaults, as if they had been there from the start.
    const_cast<TForm1*>(this)->ensurePageOf(name);
    auto found = controls_.find(name);
    return found == controls_.end() ? nullptr : found->second;
}

template <class Handler> void TForm1::run(Handler&& handler) {
    guarded(this, dialogs_, std::forward<Handler>(handler));
}

namespace {

class DialogInstallFolderPrompt final : public InstallFolderPrompt {
public:
    explicit DialogInstallFolderPrompt(Dialogs& dialogs) : dialogs_(dialogs) {}
    std::string askInstallFolder() override {
        // No parent: the main window is not shown yet, and the box is centred on the screen.
        return toAnsi(dialogs_.askText(nullptr, QStringLiteral("Install location"),
                                       QStringLiteral("(notice the \\ at the end!!)"),
                                       qtext(defaultInstallFolder), 255));
    }

private:
    Dialogs& dialogs_;
};

class DialogPlainMessages final : public PlainMessages {
public:
    DialogPlainMessages(Dialogs& dialogs, QWidget* parent) : dialogs_(dialogs), parent_(parent) {}
    void showPlainMessage(const std::string& text) override {
        dialogs_.showPlainMessage(parent_, fromAnsi(text));
    }

private:
    Dialogs& dialogs_;
    QWidget* parent_;
};

} // namespace

void TForm1::FormCreate() {
    run([this] {
        DialogInstallFolderPrompt prompt(dialogs_);
        runStartUp(*registry_, heldStore_, PBShellLink1, prompt, *Animate2, installFolder_);
    });
    // Also after a start-up that stopped at the clip; not when the registry could not be read
    // at all (that was shown already).
    run([this] {
        if (heldStore_)
            gameSpellingAtStart_ = heldStore_->gameSpelling();
        if (CheckBox21)
            CheckBox21->setChecked(gameSpellingAtStart_);
    });
}

void TForm1::Button1Click() {
    run([this] {
        requireWindows();
        makeThreeDfxBlock(options_, gamma_, form2_->buffers());
        form2_->showModal();
    });
}

void TForm1::Button2Click() {
    run([this] {
        makeStartupIcons(*registry_, heldStore_, PBShellLink1, planStartupShortcuts(options_),
                         options_.text("Edit5"));
    });
}

void TForm1::Button3Click() {
    run([this] {
        requireWindows();
        const bool game = CheckBox21 && CheckBox21->isChecked();
        makeConsoleBlock(options_, form2_->buffers(),
                         game ? ConsoleSpelling::Game : ConsoleSpelling::Program);
        form2_->showModal();
    });
}

void TForm1::Button4Click() {
    run([this] {
        requireWindows();
        makeAliasBlocks(options_, form2_->buffers());
        form2_->showModal();
    });
}

void TForm1::Button5Click() {
    run([this] {
        requireWindows();
        form3_->showCustomAlias();
    });
}

void TForm1::Button6Click() {
    run([this] {
        DialogPlainMessages messages(dialogs_, this);
        runPartialUninstall(*registry_, heldStore_, messages);
    });
}

void TForm1::CheckBox21Click() {
    run([this] {
        // A store of its own, as for every shortcut: one whose key could not be opened before
        // gets another chance, and after Partial Uninstall the program key comes back.
        heldStore_.emplace(*registry_);
        heldStore_->setGameSpelling(CheckBox21->isChecked());
    });
}

void TForm1::ComboBoxExit(std::string_view box) {
    bool interrupted = false; // a message or an error box was shown
    run([&] {
        const QString point = QLocale::system().decimalPoint();
        const std::string separator = toAnsi(point.left(1));
        try {
            runLeaveCheck(box, options_, gamma_, separator.empty() ? '.' : separator.front(), [&] {
                interrupted = true;
                dialogs_.showPlainMessage(this, qtext(kInvalidValueMessage));
            });
        } catch (...) {
            interrupted = true;
            throw;
        }
    });
    if (interrupted && lastFocusInReason_ == Qt::MouseFocusReason)
        // The mouse press that moved the focus comes after this; a press held up by a message box
        // would never see its release, so the press becomes a click once the message is closed.
        replayClick_ = qobject_cast<QAbstractButton*>(lastFocus_.data());
}

std::string_view TForm1::checkedBoxOf(QWidget* w) const {
    for (; w && w != this; w = w->parentWidget()) {
        auto found = checkedBoxes_.find(w);
        if (found != checkedBoxes_.end())
            return found->second;
    }
    return {};
}

void TForm1::onFocusChanged(QWidget*, QWidget* now) {
    // Only a move inside this window counts: the box's own drop-down list, a message box or
    // another window is no leaving, and coming back to the same box runs nothing.
    if (!now || now->window() != this)
        return;
    QWidget* previous = lastFocus_.data();
    lastFocus_ = now;
    replayClick_ = nullptr;
    const std::string_view left = checkedBoxOf(previous);
    if (left.empty() || left == checkedBoxOf(now))
        return;
    ComboBoxExit(left);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::FocusIn:
        lastFocusInReason_ = static_cast<QFocusEvent*>(event)->reason();
        break;
    case QEvent::MouseButtonPress:
        if (replayClick_ && watched == replayClick_.data()) {
            QPointer<QAbstractButton> button = replayClick_;
            replayClick_ = nullptr;
            QTimer::singleShot(0, this, [button] {
                if (button && button->isEnabled() && button->isVisible())
                    button->click();
            });
            return true;
        }
        break;
    case QEvent::ToolTip: {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && !widget->toolTip().isEmpty()) {
            auto* help = static_cast<QHelpEvent*>(event);
            QToolTip::showText(help->globalPos(), widget->toolTip(), widget, {},
                               kHintShowMilliseconds);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace setwright::ui
