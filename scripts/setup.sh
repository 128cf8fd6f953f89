#!/usr/bin/env bash
# Installs the Debian 12 packages that the build, the bake and the tests need, if any is missing.
set -euo pipefail

packages=(
    clang-19 clang-format-19 clang-tidy-19 libclang-rt-19-dev llvm-19 cmake ninja-build ccache mold pkg-config git
    libsdl2-dev libx11-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libutf8proc-dev libglm-dev
    nlohmann-json3-dev libfmt-dev libcli11-dev libcurl4-openssl-dev libssl-dev
    libcpp-httplib-dev libsqlite3-dev libsodium-dev zlib1g-dev libbrotli-dev
    librsvg2-dev libpugixml-dev libdeflate-dev abcmidi fluidsynth timgm6mb-soundfont sox libsox-fmt-base flite
    fonts-quicksand fonts-dejavu-core fonts-droid-fallback
    libgl1 libegl1 libegl-mesa0 libgles2 libgl1-mesa-dri ca-certificates xdg-utils
    libgtest-dev libgmock-dev libpng-dev libbenchmark-dev locales xvfb xdotool x11-utils openbox
)

if ! command -v apt-get >/dev/null; then
    echo "This system has no apt. Install its equivalents of these Debian packages:" >&2
    printf '%s\n' "${packages[*]}" | fold -sw 100 >&2
    exit 0
fi

mapfile -t missing < <(comm -23 <(printf '%s\n' "${packages[@]}" | sort) \
    <(dpkg-query -Wf '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u))
((${#missing[@]})) || exit 0

echo "Installing: ${missing[*]}"
as_root=()
((EUID == 0)) || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
