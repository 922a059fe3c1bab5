// What the program writes, read back into a fresh start, writes the same bytes again: for choices
// drawn by a seeded generator from the catalogue's choices, typed texts and the tick boxes.
#include "generators/generators.h"
#include "model/app_error.h"
#include "model/field_checks.h"
#include "model/option_catalogue.h"
#include "reader/apply_saved_file.h"
#include "reader/saved_file.h"
#include "tests/support/test_lines.h"

#include <array>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace setwright {
namespace {

using test::crlfLines;

// Texts a player might type, odd ones included. (A value's leading blanks and a value wholly in
// double quotes are the reader's known limits, so none of these has them.)
constexpr std::array<std::string_view, 14> kTypedTexts = {
    "",          "7",         "abc", "0 ", "1.5",     "$64",  "x y",
    "gl_linear", "\xe9t\xe9", "12 ", "-1", "mouse12", "2.00", "a\"b"};

struct Player {
    OptionValues options;
    GammaStore gamma;
};

std::string pick(std::mt19937& random, const FieldDefinition& field) {
    const auto roll = std::uniform_int_distribution<int>(0, 9)(random);
    if (roll < 6 && !field.choices.empty()) {
        std::uniform_int_distribution<std::size_t> index(0, field.choices.size() - 1);
        return std::string(field.choices[index(random)]);
    }
    std::uniform_int_distribution<std::size_t> index(0, kTypedTexts.size() - 1);
    return std::string(kTypedTexts[index(random)]);
}

// Types into some fields and leaves them (through their checks), ticks some boxes and sets
// gamma values through the gamma box, as a player would.
void play(std::mt19937& random, Player& player) {
    std::bernoulli_distribution half(0.5);
    for (const FieldDefinition& field : optionCatalogue()) {
        if (field.kind == FieldKind::TickBox) {
            player.options.setChecked(field.name, half(random));
            continue;
        }
        if (field.kind == FieldKind::RadioButton || !half(random))
            continue; // untouched: the field keeps its default, even one its check would refuse
        player.options.setText(field.name, pick(random, field));
        try {
            runLeaveCheck(field.name, player.options, player.gamma, '.', [] {});
        } catch (const AppError&) {
            // The conversion error: the field keeps the text, as in the window.
        }
    }
    for (const char* colour : {"RadioButton1", "RadioButton2", "RadioButton3"}) {
        if (!half(random))
            continue;
        player.options.setChecked(colour, true);
        player.options.setText("ComboBox7", pick(random, *findField("ComboBox7")));
        runLeaveCheck("ComboBox7", player.options, player.gamma, '.', [] {});
    }
}

enum class Output { ThreeDfx, ConsoleProgram, ConsoleGame, Alias };

std::string write(Output output, Player& player) {
    OutputBuffers buffers;
    switch (output) {
    case Output::ThreeDfx:
        makeThreeDfxBlock(player.options, player.gamma, buffers);
        return crlfLines(buffers.threeDfx());
    case Output::ConsoleProgram:
        makeConsoleBlock(player.options, buffers, ConsoleSpelling::Program);
        return crlfLines(buffers.console());
    case Output::ConsoleGame:
        makeConsoleBlock(player.options, buffers, ConsoleSpelling::Game);
        return crlfLines(buffers.console());
    case Output::Alias:
        makeAliasBlocks(player.options, buffers);
        return buffers.aliasText();
    }
    return {};
}

TEST(ReadBack, WhatIsWrittenReadsBackIntoTheSameBytes) {
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        std::mt19937 random(seed);
        Player player;
        play(random, player);
        for (Output output :
             {Output::ThreeDfx, Output::ConsoleProgram, Output::ConsoleGame, Output::Alias}) {
            const std::string written = write(output, player);
            Player fresh;
            const ImportReport report =
                applySavedFile(readSavedFile(written), fresh.options, fresh.gamma, '.',
                               [&fresh](std::string_view field, bool checked) {
                                   fresh.options.setChecked(field, checked);
                               });
            ASSERT_EQ(write(output, fresh), written)
                << "seed " << seed << ", output " << static_cast<int>(output);
            // Values that failed their check the first time fail it again, and nothing else.
            for (const ImportProblem& problem : report.problems)
                EXPECT_NE(problem.message, kInvalidValueMessage) << "seed " << seed;
        }
    }
}

} // namespace
} // namespace setwright
