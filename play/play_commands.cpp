#include "play_commands.h"

#include "play_model.h"

#include <array>

namespace quarvel {

namespace {
constexpr std::array<const char*, kCommandCount> kNames {"Open", "Paste", "New", "NewSized", "Generate",
    "Save", "Code", "OpenAll", "PasteAll", "NewGame", "Start", "Continue", "Undo", "Redo", "Trial",
    "KeepTrial", "ThrowAwayTrial", "Rewind", "Hint", "Assist", "Pause", "SaveAll", "Print", "Export", "Help",
    "Techniques", "Quit"};
}

const char* CommandName(TCommand command)
{
    return kNames.at(static_cast<size_t>(command));
}

TCommandSet EnabledCommands(const TPlayModel& model)
{
    const int mask = model.Buttons();
    const bool playing = model.Mode() == mdPlay;
    TCommandSet on;
    const auto set = [&](TCommand command, bool enabled) { on.set(static_cast<size_t>(command), enabled); };
    set(TCommand::Open, mask & bbOpen);
    set(TCommand::Paste, mask & bbOpen);
    set(TCommand::New, mask & bbNew);
    set(TCommand::NewSized, mask & bbNew);
    set(TCommand::Generate, model.Mode() != mdEdit || (mask & bbNew));
    set(TCommand::Save, (mask & bbSave) || model.SaveOffered());
    set(TCommand::Code, model.Mode() == mdEdit);
    set(TCommand::OpenAll, mask & bbOpenAll);
    set(TCommand::PasteAll, mask & bbOpenAll);
    set(TCommand::NewGame, true);
    set(TCommand::Start, mask & bbStart);
    set(TCommand::Continue, mask & bbContinue);
    const bool editing = model.Mode() == mdEdit;
    set(TCommand::Undo, playing ? model.Game().CanUndo() : editing && model.CanUndoClues());
    set(TCommand::Redo, playing ? model.Game().CanRedo() : editing && model.CanRedoClues());
    const bool inTrial = model.Game().TrialDepth() > 0;
    set(TCommand::Trial, playing);
    set(TCommand::KeepTrial, playing && inTrial);
    set(TCommand::ThrowAwayTrial, playing && inTrial);
    // A trial is the player's own guess, to keep or throw away before the answer judges.
    set(TCommand::Rewind, playing && !inTrial && model.Game().HistoryCount > 0);
    set(TCommand::Hint, playing);
    set(TCommand::Assist, editing && !model.Proposal().empty());
    set(TCommand::Pause, mask & bbPause);
    set(TCommand::SaveAll, mask & bbSaveAll);
    // The board always holds a puzzle, an empty one too, whose grid prints as paper to draft on.
    set(TCommand::Print, true);
    set(TCommand::Export, true);
    set(TCommand::Help, true);
    set(TCommand::Techniques, true);
    set(TCommand::Quit, true);
    return on;
}

std::string CommandNames(const TCommandSet& set)
{
    std::string names;
    for (int i = 0; i < kCommandCount; ++i) {
        if (!set.test(static_cast<size_t>(i))) continue;
        if (!names.empty()) names += ' ';
        names += kNames.at(static_cast<size_t>(i));
    }
    return names;
}

} // namespace quarvel
