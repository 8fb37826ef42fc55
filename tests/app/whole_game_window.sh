#!/usr/bin/env bash
# The whole-game session (tests/app/whole_game.sh) in the window and headless leave the same
# stored values, every key, and the same analytics lines (lib/window_parity.sh). The window paces
# a scripted run at 60 frames a second, so the 72,000 frames take twenty minutes at best (half an
# hour on a loaded machine): the test carries the label "long" and stays out of the suite's
# default run (ctest --preset dev -L long runs it). FRAMES=N plays the first N frames.
name=whole_game_window
bin="$1"; src="$2"; script=whole-game.jsonl
frames=${FRAMES:-72000}
steps="600 node_quest_welcome 1
3600 node_fryer 1
28800 node_hire_kitchen 1
36000 node_prestige_diner 2
42000 node_map_laundry 1
72000 node_washroom 1"
source "$(dirname "$0")/lib/window_parity.sh"
