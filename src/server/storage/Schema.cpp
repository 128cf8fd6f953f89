#include "server/storage/Schema.h"

#include <array>

namespace velmora::server {
namespace {

// Databases in use have already had these steps, so a change is a new step at the end.
constexpr std::array STEPS = {R"sql(
CREATE TABLE players (
    id            TEXT PRIMARY KEY,
    entity_id     TEXT NOT NULL UNIQUE,
    username      TEXT UNIQUE COLLATE NOCASE,
    email         TEXT UNIQUE COLLATE NOCASE,
    password_hash TEXT,
    display_name  TEXT
);
CREATE TABLE devices (
    digest TEXT PRIMARY KEY,
    player TEXT NOT NULL REFERENCES players
);
CREATE TABLE sessions (
    ticket_digest       TEXT PRIMARY KEY,
    entity_token_digest TEXT NOT NULL UNIQUE,
    player              TEXT NOT NULL REFERENCES players
);
CREATE TABLE player_data (
    player    TEXT NOT NULL REFERENCES players,
    key       TEXT NOT NULL,
    value     TEXT NOT NULL,
    is_public INTEGER NOT NULL,
    PRIMARY KEY (player, key)
);
CREATE TABLE friends (
    owner  TEXT NOT NULL REFERENCES players,
    friend TEXT NOT NULL REFERENCES players,
    tags   TEXT NOT NULL,
    PRIMARY KEY (owner, friend)
);
CREATE TABLE files (
    id            TEXT PRIMARY KEY,
    owner         TEXT NOT NULL REFERENCES players,
    secret_digest TEXT NOT NULL,
    media_type    TEXT NOT NULL,
    bytes         BLOB
);
CREATE TABLE items (
    id              TEXT PRIMARY KEY,
    creator         TEXT NOT NULL REFERENCES players (entity_id),
    created_ms      INTEGER NOT NULL UNIQUE,
    folded_title    TEXT NOT NULL,
    creator_name    TEXT NOT NULL,
    platform        TEXT NOT NULL,
    document        TEXT NOT NULL,
    rating_count    INTEGER NOT NULL DEFAULT 0,
    five_star_count INTEGER NOT NULL DEFAULT 0,
    rating_average  REAL NOT NULL DEFAULT 0
);
CREATE INDEX items_by_creator ON items (creator);
CREATE TABLE reviews (
    item   TEXT NOT NULL REFERENCES items,
    player TEXT NOT NULL REFERENCES players,
    rating INTEGER NOT NULL,
    PRIMARY KEY (item, player)
);
CREATE TABLE reports (
    item     TEXT NOT NULL REFERENCES items,
    player   TEXT NOT NULL REFERENCES players,
    category TEXT NOT NULL,
    reason   TEXT NOT NULL,
    PRIMARY KEY (item, player)
);
CREATE TABLE translations (
    map      TEXT NOT NULL,
    language TEXT NOT NULL,
    record   BLOB NOT NULL,
    PRIMARY KEY (map, language)
);
)sql",
                              // Sessions end. Those of before live a whole lifetime from now.
                              R"sql(
ALTER TABLE sessions ADD COLUMN opened_ms INTEGER NOT NULL DEFAULT 0;
UPDATE sessions SET opened_ms = CAST(strftime('%s', 'now') AS INTEGER) * 1000;
CREATE INDEX sessions_by_age ON sessions (opened_ms);
)sql",
                              // A file is kept in pieces, so that it can be served without reading it whole. Its size
                              // tells that it has been stored. The server splits the whole files of before.
                              R"sql(
CREATE TABLE file_pieces (
    file  TEXT NOT NULL REFERENCES files,
    piece INTEGER NOT NULL,
    bytes BLOB NOT NULL,
    PRIMARY KEY (file, piece)
);
ALTER TABLE files ADD COLUMN size INTEGER;
)sql"};

}  // namespace

std::span<const char* const> SchemaSteps() {
    return STEPS;
}

}  // namespace velmora::server
