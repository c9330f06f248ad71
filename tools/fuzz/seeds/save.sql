PRAGMA page_size = 512;
CREATE TABLE flags (flagKey TEXT NOT NULL UNIQUE, flagValue TEXT, flagType INTEGER NOT NULL DEFAULT 1,
                    flagGameVersion TEXT NOT NULL, flagGameShortcode TEXT NOT NULL);
INSERT INTO flags VALUES
    ('_introPlayedAtLeastOnceBefore', 'true', 3, '8.0', 'qzv.vorl'),
    ('_view', '1548', 2, '8.0', 'qzv.vorl'),
    ('_handHolding', 'wrench', 1, '8.0', 'qzv.vorl'),
    ('_newsNextIndex', '2', 2, '8.0', 'qzv.vorl'),
    ('_serverConfigVersion', '12', 2, '8.0', 'qzv.vorl'),
    ('_serverConfigStringData', 'NEW_SERVER_CONFIG=12:NEW_SERVER_CONFIG_KEY=abc123', 1, '8.0', 'qzv.vorl'),
    ('rabbitsFound', '|cp0=1', 1, '8.0', 'qzv.vorl'),
    ('item.wrench.found', 'true', 3, '8.0', 'qzv.vorl');
