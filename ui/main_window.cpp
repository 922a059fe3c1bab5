// The main window itself: its frame, the page control with its pages built on first need, the
// tab order, the animation above the pages, and the events it watches on its controls. The pages'
// controls are built in main_window_page_building.cpp, the buttons' actions and the start-up run
// in main_window_handlers.cpp, the checks on leaving a field in main_window_field_checks.cpp.
#include "ui/main_window.h"

#include "actions/app/program_services.h"
#include "actions/stored_state.h"
#include "ui/animation/animate2.h"
#include "ui/app_start.h"
#include "ui/custom_alias_window.h"
#include "ui/file_import.h"
#include "ui/output_window.h"
#include "ui/page_style.h"
#include "ui/program_icon.h"
#include "ui/scaling.h"
#include "ui/text_codec.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QToolTip>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace setwright::ui {
namespace {

constexpr int kHintShowMilliseconds = 2500;
// A choice box's drop-down button, slim to leave room for the text (its left edge not counted).
constexpr int kDropDownWidth = 13;

// A tab widget that reports the page about to show before it shows: the page is then built
// before the switch, so the focus moves into it exactly as into a page built from the start.
// It and its tab bar are drawn in the pages' look.
class PageTabs final : public QTabWidget {
public:
    // style: the pages' look, which this widget keeps for as long as the pages live.
    PageTabs(QWidget* parent, QStyle* style, std::function<void(int)> aboutToShow)
        : QTabWidget(parent) {
        style->setParent(this);
        setStyle(style);
        auto* bar = new QTabBar(this);
        bar->setObjectName(QStringLiteral("qt_tabwidget_tabbar"));
        bar->setStyle(style);
        // The tab under the mouse is highlighted.
        bar->setAttribute(Qt::WA_Hover);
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

TForm1::TForm1(Dialogs& dialogs, GammaStore& gamma, ProgramServices& services, StoredState& stored,
               StartUp startUp, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      PBShellLink1(services.shellLink), dialogs_(dialogs), gamma_(gamma), services_(services),
      stored_(stored), scale_(Scale::forWidget(*this).factor()) {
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
    fileImport_ = new FileImport(*this, options_, dialogs_, gamma_, services_.layout);
    fileImport_->setCustomAliasWindow([this] {
        requireWindows();
        return form3_.data();
    });

    // The page area is 641 x 480 inside the 649 x 510 client area, below a row of tabs 20 high
    // (the front tab stands 2 pixels above the others); the pane has a one-pixel edge and
    // overlaps the tab row by one pixel.
    PageLookMeasures look;
    look.tabHeight = scale.px(kTabHeight);
    look.tabPadding = scale.px(6);
    const int side = std::max(0, (scale.px(kClientWidth) - scale.px(kPageWidth)) / 2 - 1);
    const int top = std::max(0, scale.px(kClientHeight) - (look.tabHeight - 1) - 2 - side -
                                    scale.px(kPageHeight));
    look.pagePadding = QMargins(side, top, side, side);
    look.dropDownWidth = scale.px(kDropDownWidth) + 1;
    pageStyle_ = new PageStyle(look);
    PageControl1 = new PageTabs(this, pageStyle_, [this](int index) { ensurePage(index); });
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(0, 0, width(), height());
    PageControl1->setUsesScrollButtons(false);
    PageControl1->setDocumentMode(false);
    QTabBar* tabs = PageControl1->tabBar();
    tabs->setFocusPolicy(Qt::StrongFocus); // a click on a tab takes the focus, as on Windows
    tabs->setExpanding(false);
    tabs->setFont(font());
    for (int i = 0; i < static_cast<int>(pages.size()); ++i) {
        TabSheet[i] = new QWidget;
        TabSheet[i]->setObjectName(fromAnsi(pages[static_cast<std::size_t>(i)].tabSheet));
        PageControl1->addTab(TabSheet[i], fromAnsi(pages[static_cast<std::size_t>(i)].caption));
    }
    // Only the first page is built now; the others follow on first need (ensurePage).
    pagesReady_ = true;
    {
        // A line edit lays out its empty text in the application's font as it is made, before it
        // takes its own; with the window's font standing in for the moment, the first page's
        // edits use the font engine the window has already loaded instead of loading the
        // application font's (two font matches). Every control is given its own font, and the
        // font put back reaches any widget that goes by it.
        const QFont applicationFont = QApplication::font();
        QApplication::setFont(font());
        ensurePage(0);
        QApplication::setFont(applicationFont);
    }

    Animate2 = new ui::Animate2(this, [&layout = services_.layout](const std::string& path) {
        return hostPath(layout, path);
    });
    Animate2->setObjectName(QStringLiteral("Animate2"));
    Animate2->move(scale.px(kAnimationLeft), scale.px(kAnimationTop));
    Animate2->raise();

    connect(qApp, &QApplication::focusChanged, this, &TForm1::onFocusChanged);
    PageControl1->setCurrentIndex(0);
    tabs->setFocus(Qt::OtherFocusReason);

    if (startUp == StartUp::Run)
        FormCreate();
}

const std::string& TForm1::installFolder() const {
    return stored_.installFolder();
}

TForm1::~TForm1() {
    // The controls go after this body has run; the focus changes their removal causes must not
    // reach this window any more.
    disconnect(qApp, nullptr, this, nullptr);
    // Nor may a field that loses the focus as the window goes (the game program, stored as it is
    // left) call into it.
    for (const auto& [name, control] : controls_)
        disconnect(control, nullptr, this, nullptr);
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
        for (const ControlRow* row : rows) {
            chain.push_back(controls_.at(std::string(row->name)));
            if (row->name == field::gameSpelling && ComboBox37 != nullptr)
                chain.push_back(ComboBox37); // the engine, below the tick box
        }
    }
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

QWidget* TForm1::control(std::string_view name) const {
    // Building a page on first need changes no value the caller can see: the page's controls
    // come with their defaults, as if they had been there from the start.
    const_cast<TForm1*>(this)->ensurePageOf(name);
    auto found = controls_.find(name);
    return found == controls_.end() ? nullptr : found->second;
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::FocusIn:
        lastFocusInReason_ = static_cast<QFocusEvent*>(event)->reason();
        break;
    case QEvent::MouseButtonPress:
        if (replayHeldClick(watched))
            return true;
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
