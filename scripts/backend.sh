#!/usr/bin/env bash
# Sourced by the scripts that start the local backend. Expects $programs, and sets $server to the backend's process.
server_data=${XDG_DATA_HOME:-$HOME/.local/share}/velmora/server
server=

# Usage: random_text <characters> <count>
random_text() {
    local text=
    while ((${#text} < $2)); do text+=$(head -c 1024 /dev/urandom | LC_ALL=C tr -dc "$1"); done
    printf %s "${text:0:$2}"
}

# Usage: random_word <length>. Lower-case letters, then seven digits.
random_word() {
    random_text a-z $(($1 - 7))
    random_text 0-9 7
}

make_secrets() (
    umask 077
    mkdir -p "$server_data"
    printf '%s\n' "{$(random_word 35)}{$(random_word 37)}{$(random_word 27)}" "$(random_word 24)" \
        "$(random_text 0-9a-f 32)" >"$server_data/secrets.$$"
    mv "$server_data/secrets.$$" "$server_data/secrets"
)

export_secrets() {
    [[ -s $server_data/secrets ]] || make_secrets
    local token passphrase vector
    { read -r token && read -r passphrase && read -r vector; } <"$server_data/secrets" || {
        echo "$server_data/secrets is damaged. Delete it, and new secrets will be made." >&2
        exit 1
    }
    export VELMORA_TRANSLATION_TOKEN=${VELMORA_TRANSLATION_TOKEN:-$token}
    export VELMORA_TRANSLATION_PASSPHRASE=${VELMORA_TRANSLATION_PASSPHRASE:-$passphrase}
    export VELMORA_TRANSLATION_VECTOR=${VELMORA_TRANSLATION_VECTOR:-$vector}
}

start_server() {
    export VELMORA_TITLE_ID=${VELMORA_TITLE_ID:-local}
    export_secrets
    coproc server_pipe { exec "$programs/velmora-server" --data "$server_data" --port 0; }
    server=$!
    read -r -u "${server_pipe[0]:-}" VELMORA_BACKEND_URL || {
        echo "The local backend did not start." >&2
        exit 1
    }
    export VELMORA_BACKEND_URL
    echo "The local backend is at $VELMORA_BACKEND_URL (title $VELMORA_TITLE_ID)." >&2
    export VELMORA_TRANSLATION_URL=${VELMORA_TRANSLATION_URL:-$VELMORA_BACKEND_URL/VelmoraPHPFiles/}
}
