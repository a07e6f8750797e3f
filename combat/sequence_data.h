// Sprite sequence tables: the visitors', the single animations (the lord's
// destroyed room, the explosion kill, the blood splatter) and the kill
// animations, one data module per visitor family. Each class is loaded with
// plat::load_module under its kModule name; the tables are plain data that
// every sprite made with them shares.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace castle {

using SequenceTable = std::vector<plat::Sequence>;

class SequenceData {
public:
    static constexpr const char* kModule = "sequence_data";
    SequenceData();

    // Visitors: melee on 90- and 100-frame sheets, shooters, casters.
    SequenceTable type_a_sequenceData;
    SequenceTable type_b_sequenceData;
    SequenceTable type_c_sequenceData;
    // Single animations, each shown on its first sequence.
    SequenceTable orvane_room_destroyed_sequenceData;
    SequenceTable explode_fatality_sequenceData;
    SequenceTable blood_splatter_sequenceData;
};

class SequenceDataFamily {
public:
    static constexpr const char* kModule = "sequence_data_family";
    SequenceDataFamily();
    SequenceTable family_father_mother_fatality_sequenceData;
    SequenceTable family_fatboy_fatality_sequenceData;
};

class SequenceDataHunter {
public:
    static constexpr const char* kModule = "sequence_data_hunter";
    SequenceDataHunter();
    SequenceTable hunter_fatality_sequenceData;
};

class SequenceDataTraveller {
public:
    static constexpr const char* kModule = "sequence_data_traveller";
    SequenceDataTraveller();
    SequenceTable traveller_fatality_sequenceData;
};

class SequenceDataTourist {
public:
    static constexpr const char* kModule = "sequence_data_tourist";
    SequenceDataTourist();
    SequenceTable tourist_fatality_sequenceData;
};

class SequenceDataTreasureHunter {
public:
    static constexpr const char* kModule = "sequence_data_treasure_hunter";
    SequenceDataTreasureHunter();
    SequenceTable treasure_hunter_male_fatality_sequenceData;
    SequenceTable treasure_hunter_female_fatality_sequenceData;
};

class SequenceDataDog {
public:
    static constexpr const char* kModule = "sequence_data_dog";
    SequenceDataDog();
    SequenceTable dog_sequenceData;
};

class SequenceDataCannibal {
public:
    static constexpr const char* kModule = "sequence_data_cannibal";
    SequenceDataCannibal();
    SequenceTable cannibal_fatality_sequenceData;
};

class SequenceDataTreasureHunterLeader {
public:
    static constexpr const char* kModule = "sequence_data_treasure_hunter_leader";
    SequenceDataTreasureHunterLeader();
    SequenceTable treasure_hunter_leader_fatality_sequenceData;
};

class SequenceDataRelicThief {
public:
    static constexpr const char* kModule = "sequence_data_relic_thief";
    SequenceDataRelicThief();
    SequenceTable relic_thief_fatality_sequenceData;
};

class SequenceDataBlackmagicNewbie {
public:
    static constexpr const char* kModule = "sequence_data_blackmagic_newbie";
    SequenceDataBlackmagicNewbie();
    SequenceTable blackmagic_newbie_fatality_sequenceData;
    SequenceTable blackmagic_newbie_leader_fatality_sequenceData;
};

class SequenceDataWarden {
public:
    static constexpr const char* kModule = "sequence_data_warden";
    SequenceDataWarden();
    SequenceTable warden_fatality_sequenceData;
};

class SequenceDataBosswave {
public:
    static constexpr const char* kModule = "sequence_data_bosswave";
    SequenceDataBosswave();
    SequenceTable noble_fatality_sequenceData;
    SequenceTable servant_fatality_sequenceData;
};

// Every table by its module and name, with the most sheet frames its
// sequences may name. Loads the thirteen modules.
struct NamedSequenceTable {
    std::string module;
    std::string name;
    std::shared_ptr<const SequenceTable> table;
    int sheet_frames = 0;
};
std::vector<NamedSequenceTable> all_sequence_tables();

// The named table, or nullptr; loads the modules.
std::shared_ptr<const SequenceTable> find_sequence_table(const std::string& name);

// The sequence of that name in a table, or nullptr.
const plat::Sequence* find_sequence(const SequenceTable& table, const std::string& name);

}  // namespace castle
