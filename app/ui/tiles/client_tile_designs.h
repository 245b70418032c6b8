#pragma once

// The tile designs made for single client institutes, each named after its
// client, with the theme position that picks it. All but GravensbyTile,
// WimbreloTile and OmbrellineTile are the split card (icon on the left,
// title and arrows on the right), told apart by one row of looks each.
#define LINDMAR_CLIENT_TILE_DESIGNS(X)                                                                                 \
    X(GravensbyTile, 20)                                                                                               \
    X(WimbreloTile, 23)                                                                                                \
    X(TorvessaTile, 24)                                                                                                \
    X(DorrinvaleTile, 25)                                                                                              \
    X(PembrevaleTile, 26)                                                                                              \
    X(PrunewickTile, 27)                                                                                               \
    X(ZindermoorTile, 28)                                                                                              \
    X(QuarrendelTile, 29)                                                                                              \
    X(GlimsettleTile, 30)                                                                                              \
    X(WistervaneTile, 31)                                                                                              \
    X(CindervasseTile, 32)                                                                                             \
    X(SpindlemereTile, 33)                                                                                             \
    X(QuenderbyTile, 34)                                                                                               \
    X(FernhollowayTile, 35)                                                                                            \
    X(CobbleharrowTile, 36)                                                                                            \
    X(TindlewhiskTile, 37)                                                                                             \
    X(KestrovaneTile, 38)                                                                                              \
    X(PlovercastTile, 39)                                                                                              \
    X(HollistraneTile, 40)                                                                                             \
    X(ThistlewaneTile, 41)                                                                                             \
    X(AldervossTile, 42)                                                                                               \
    X(TumblewhitTile, 43)                                                                                              \
    X(OsterwendTile, 44)                                                                                               \
    X(GrenviqueTile, 45)                                                                                               \
    X(DrusselowTile, 46)                                                                                               \
    X(FenwarpleTile, 47)                                                                                               \
    X(RavelshamTile, 48)                                                                                               \
    X(CulverdyneTile, 49)                                                                                              \
    X(SaffrowindTile, 50)                                                                                              \
    X(PimbleshoreTile, 51)                                                                                             \
    X(TovrenishTile, 52)                                                                                               \
    X(HadderlinTile, 53)                                                                                               \
    X(BexmoorlyTile, 54)                                                                                               \
    X(MurrindaleTile, 55)                                                                                              \
    X(SorrelpikeTile, 56)                                                                                              \
    X(OmbrellineTile, 57)                                                                                              \
    X(CallowmistTile, 58)                                                                                              \
    X(PravelundTile, 59)                                                                                               \
    X(OrbelquistTile, 60)                                                                                              \
    X(HathermossTile, 61)                                                                                              \
    X(BelvinterTile, 62)                                                                                               \
    X(GlenvarrowTile, 63)                                                                                              \
    X(SturrowickTile, 64)                                                                                              \
    X(FaircroddenTile, 65)                                                                                             \
    X(HemlowryTile, 66)                                                                                                \
    X(GallivornTile, 67)                                                                                               \
    X(BrackwyndTile, 68)                                                                                               \
    X(CorrowinTile, 70)                                                                                                \
    X(DunnavoreTile, 71)                                                                                               \
    X(VantremorTile, 72)                                                                                               \
    X(LattimornTile, 73)                                                                                               \
    X(OlbrenticTile, 74)                                                                                               \
    X(TamberlockTile, 75)                                                                                              \
    X(MallowickTile, 76)                                                                                               \
    X(TrevallickTile, 77)                                                                                              \
    X(YarrowduneTile, 79)
