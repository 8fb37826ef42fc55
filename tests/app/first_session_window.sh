#!/usr/bin/env bash
# The first session in the window and headless leave the same stored values and analytics lines
# (lib/window_parity.sh). The window paces a scripted run at 60 frames a second and draws each
# frame in software under the virtual display: the whole 28,800 frames take 8 minutes at best
# (20 on a loaded machine, where they too stored every key alike), so the test plays the first
# 3,600 (a minute of play: the welcome, the pile, burgers carried, a diner served, its coins
# collected, the fryer bought). FRAMES=28800 plays the whole session.
name=first_session_window
bin="$1"; src="$2"; script=first-session.jsonl
frames=${FRAMES:-3600}
steps="0 node_quest_welcome 1
0 node_door_pile 1
0 node_quest_carry_burgers 1
0 node_quest_serve_customer 1
3600 node_fryer 1"
source "$(dirname "$0")/lib/window_parity.sh"
