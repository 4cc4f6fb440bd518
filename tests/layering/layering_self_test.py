#!/usr/bin/env python3
"""The layering check on small trees of its own: it names every edge that points up or sideways,
every link to a folder never included and every folder it does not place, and nothing else."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layers  # noqa: E402

# Files every tree has: a stage screen on the engine, Program on it, a benchmark on Program.
BASE = {
    "src/engine/digits.h": "#pragma once\n#include <string>\n",
    "src/stage/stage_window.cpp": '#include "stage/stage_window.h"\n#include "engine/digits.h"\n',
    "src/stage/stage_window.h": "#pragma once\n#include <QWidget>\n",
    "src/program.h": '#pragma once\n#include "stage/stage_window.h"\n',
    "src/main.cpp": '#include "program.h"\n',
    "bench/probe.cpp": '#include "program.h"\n#include "probe_data.h"\n',
    "bench/probe_data.h": "#pragma once\n",
    "src/engine/CMakeLists.txt": "tessarin_library(NAME tessarin_engine SOURCES digits.cpp LINKS pugixml::pugixml)\n",
    "src/stage/CMakeLists.txt": "# a comment naming tessarin_start\n"
    "tessarin_library(NAME tessarin_stage SOURCES stage_window.cpp\n  LINKS tessarin_engine Qt6::Widgets)\n",
}

CASES = [
    ("a tree whose edges all point down", {}, []),
    (
        "the engine includes a screen",
        {"src/engine/digits.cpp": '#include "engine/digits.h"\n\n#include "stage/stage_window.h"\n'},
        ["src/engine includes src/stage, which is not below it (src/engine/digits.cpp:3)"],
    ),
    (
        "one screen includes another",
        {
            "src/results/results_list.h": "#pragma once\n",
            "src/history/stage_questions.cpp": '#include "results/results_list.h"\n',
        },
        ["src/history includes src/results, which is not below it (src/history/stage_questions.cpp:1)"],
    ),
    (
        "the asset generator includes the skin",
        {"src/skin/colours.h": "#pragma once\n", "assets/draw_kit.h": '#pragma once\n#include "skin/colours.h"\n'},
        ["assets includes src/skin, which is not below it (assets/draw_kit.h:2)"],
    ),
    (
        "a header included with angle brackets",
        {"src/platform/fonts.h": "#pragma once\n#include <stage/stage_window.h>\n"},
        ["src/platform includes src/stage, which is not below it (src/platform/fonts.h:2)"],
    ),
    (
        "a folder the table does not know",
        {"src/extras/extra.h": '#pragma once\n#include "engine/digits.h"\n'},
        ["src/extras: a folder the layering table does not place"],
    ),
    (
        "a library links a screen",
        {
            "src/start/start_window.h": "#pragma once\n",
            "src/start/CMakeLists.txt": "tessarin_library(NAME tessarin_start SOURCES start_window.cpp)\n",
            "src/results/results_window.cpp": '#include "engine/digits.h"\n',
            "src/results/CMakeLists.txt": "tessarin_library(NAME tessarin_results SANITIZED SOURCES results_window.cpp\n"
            "  LINKS tessarin_start tessarin_engine Qt6::Widgets)\n",
        },
        [
            "src/results links src/start, which is not below it "
            "(src/results/CMakeLists.txt (tessarin_results links tessarin_start))"
        ],
    ),
    (
        "a library links a folder it never includes",
        {
            "src/dialogs/confirmation_box.h": "#pragma once\n",
            "src/dialogs/CMakeLists.txt": "tessarin_library(NAME tessarin_dialogs SOURCES confirmation_box.cpp)\n",
            "src/stage/CMakeLists.txt": "tessarin_library(NAME tessarin_stage SOURCES stage_window.cpp\n"
            "  LINKS tessarin_dialogs tessarin_engine Qt6::Widgets)\n",
        },
        [
            "src/stage links src/dialogs without including anything of it "
            "(src/stage/CMakeLists.txt (tessarin_stage links tessarin_dialogs))"
        ],
    ),
    (
        "the facts header under everything, the design folder under the generator",
        {
            "src/facts/drill_facts.h": "#pragma once\n",
            "src/design/colours.h": '#pragma once\n#include "facts/drill_facts.h"\n',
            "src/engine/digits.cpp": '#include "facts/drill_facts.h"\n',
            "assets/draw_kit.h": '#pragma once\n#include "design/colours.h"\n#include "facts/drill_facts.h"\n',
            "src/skin/skin.cpp": '#include "assets/draw_kit.h"\n#include "design/colours.h"\n',
        },
        [],
    ),
]


class LayeringCheckTest(unittest.TestCase):
    def test_cases(self):
        for name, extra, expected in CASES:
            with self.subTest(name), tempfile.TemporaryDirectory() as root:
                for relative, text in {**BASE, **extra}.items():
                    path = os.path.join(root, relative)
                    os.makedirs(os.path.dirname(path), exist_ok=True)
                    with open(path, "w", encoding="utf-8") as file:
                        file.write(text)
                self.assertEqual(check_layers.check(root), expected)


if __name__ == "__main__":
    unittest.main()
