# Sourced by the window tests; needs $bin.
# Runs the game in a window: under xvfb-run when there is one, else on SDL's offscreen driver.
# CI machines have no sound card: SDL's dummy device (or the disk writer a test sets) takes the sound.
# Under the sanitizers, D-Bus and the OpenGL driver leave allocations behind at exit (from code
# unloaded by then, so not suppressible by name); leaks stay checked by the headless runs.
windowed() {
  local ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"; export ASAN_OPTIONS
  if command -v xvfb-run >/dev/null 2>&1; then
    SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" xvfb-run -a -s "-screen 0 1280x2048x24" "$bin" "$@"
  else
    SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" SDL_VIDEODRIVER=offscreen "$bin" "$@"
  fi
}
