// The player's preferences: read as the window starts, written as they change.
#include "form_main.h"

#include "preferences.h"

#include <QAction>
#include <QActionGroup>
#include <QGuiApplication>
#include <QScreen>
#include <QSlider>

namespace quarvel {

namespace {
const char* const kLanguageNextTime
    = QT_TRANSLATE_NOOP("quarvel::TFormMain", "次に起動したときから，選んだ言語で表示します．");

// Enough of the window on some screen to take hold of it.
bool OnSomeScreen(const QRect& place)
{
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect shown = screen->availableGeometry().intersected(place);
        if (shown.width() >= 100 && shown.height() >= 50) return true;
    }
    return false;
}
} // namespace

// What can be chosen before the board exists: the window's place, the display choices, the
// generator's size and level and the language's check mark.
void TFormMain::ApplyPreferences()
{
    const auto kept = Preferences::WindowPlace();
    if (kept && OnSomeScreen(kept->Normal)) {
        setGeometry(kept->Normal);
        placed_ = true;
    } else {
        PlaceAtDesignSize();
    }
    if (!kept || kept->Maximised) setWindowState(windowState() | Qt::WindowMaximized);

    const Preferences::TDisplays displays = Preferences::Displays();
    ui_.ActionMistakes->setChecked(displays.Mistakes);
    ui_.ActionSides->setChecked(displays.Sides);
    ui_.ActionClearColours->setChecked(displays.ClearColours);
    ui_.ActionCrosses->setChecked(displays.Crosses);
    board_.SetClearColours(displays.ClearColours);
    board_.SetCrosses(displays.Crosses);
    const TSymmetry symmetry = Preferences::EditSymmetry();
    ui_.Symmetries->actions().at(symmetry)->setChecked(true);
    board_.SetEditSymmetry(symmetry);
    generator_.SetChoice(Preferences::GenerateChoice().value_or(TGenerateChoice {}));
    for (QAction* language : ui_.Languages->actions())
        language->setChecked(language->data().toInt() == static_cast<int>(LanguageInUse()));
}

// The zoom the player last chose, once the first board is drawn.
void TFormMain::ApplyKeptZoom()
{
    if (const std::optional<int> unit = Preferences::Zoom()) ui_.TrackBarUnit->setValue(*unit);
}

void TFormMain::KeepPreferences()
{
    for (QAction* action : {ui_.ActionMistakes, ui_.ActionSides, ui_.ActionClearColours, ui_.ActionCrosses})
        connect(action, &QAction::toggled, this, [this] {
            Preferences::SetDisplays({ui_.ActionMistakes->isChecked(), ui_.ActionSides->isChecked(),
                ui_.ActionClearColours->isChecked(), ui_.ActionCrosses->isChecked()});
        });
    connect(ui_.TrackBarUnit, &QSlider::valueChanged, this, [](int unit) { Preferences::SetZoom(unit); });
    connect(ui_.Symmetries, &QActionGroup::triggered, this, [](QAction* action) {
        Preferences::SetEditSymmetry(static_cast<TSymmetry>(action->data().toInt()));
    });
    generator_.ChoiceChanged = [](const TGenerateChoice& choice) { Preferences::SetGenerateChoice(choice); };
    connect(ui_.Languages, &QActionGroup::triggered, this, [this](QAction* action) {
        const auto language = static_cast<TLanguage>(action->data().toInt());
        Preferences::SetLanguage(language);
        if (language != LanguageInUse()) dialogs_->ShowMessage(this, tr(kLanguageNextTime));
    });
}

void TFormMain::KeepWindowPlace()
{
    const QRect normal = normalGeometry();
    if (normal.isValid()) Preferences::SetWindowPlace({normal, isMaximized()});
}

} // namespace quarvel
