#pragma once

#include <bitset>
#include <string>

namespace quarvel {

class TPlayModel;

// Every command of the window, in the order the window declares them. Those of the
// playing panel that share a name with one of the editing panel end in All, as their
// buttons do: they take the game with its moves.
enum class TCommand {
    Open,
    Paste,
    New,
    NewSized,
    Generate,
    Save,
    Code,
    OpenAll,
    PasteAll,
    NewGame,
    Start,
    Continue,
    Undo,
    Redo,
    Trial,
    KeepTrial,
    ThrowAwayTrial,
    Rewind,
    Hint,
    Assist,
    Pause,
    SaveAll,
    Print,
    Export,
    Help,
    Techniques,
    Quit,
};
constexpr int kCommandCount = static_cast<int>(TCommand::Quit) + 1;

using TCommandSet = std::bitset<kCommandCount>;

const char* CommandName(TCommand command);

// The one place that decides which commands can be given: the button mask of the
// situation, with the commands that follow it (Generate goes with New while editing, Paste
// with Open), and those that follow the play (Undo and Redo its history, or the clues'
// history while editing; Code the editing; Assist a proposal of the author's assistant;
// Keep and Throw away an open trial; Rewind moves of a game with no trial open).
// A new game can be asked for at any time: it asks before unsaved work is given up. The
// puzzle on the board can be printed or exported at any time too.
TCommandSet EnabledCommands(const TPlayModel& model);

// The names of the commands in `set`, in declaration order, separated by spaces.
std::string CommandNames(const TCommandSet& set);

} // namespace quarvel
