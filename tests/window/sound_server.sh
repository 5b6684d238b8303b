# shellcheck shell=bash
# Functions for the window tests: a sound server of their own, with no sound card behind it. They need `fail`.

# start_sound_server FOLDER: starts a PulseAudio server that plays into nothing, with its socket in FOLDER, and
# points the game at it. Sets $sound_server to its process.
start_sound_server() {
  local folder=$1
  mkdir -p "$folder"
  HOME=$folder XDG_RUNTIME_DIR=$folder XDG_CONFIG_HOME=$folder pulseaudio -n --daemonize=no --use-pid-file=no \
    --exit-idle-time=-1 --disallow-exit --load=module-null-sink \
    --load="module-native-protocol-unix auth-anonymous=1 socket=$folder/native" >"$folder/log" 2>&1 &
  sound_server=$!
  export PULSE_SERVER=unix:$folder/native
  unset SDL_AUDIODRIVER
  for _ in $(seq 100); do
    pactl info >/dev/null 2>&1 && return
    sleep 0.1
  done
  fail "the sound server did not start: $(<"$folder/log")"
}

# The server stops answering, and answers again.
hang_sound_server() { kill -STOP "$sound_server"; }
resume_sound_server() { kill -CONT "$sound_server"; }
