/*
 * Feeds damaged, mislabelled and oversized files to the asset loaders and checks how sounds share
 * the mixer's channels. The game tests run on a temporary folder of links to the real assets, with
 * some names missing or replaced by cut copies, and count the warnings gathered meanwhile. The
 * picture tests call the platform's size and decode functions directly on files they write. The
 * audio tests read SDL_mixer's global state, so they rely on loops taking channels 0 to 3 and
 * short effects the ones from 4.
 */
#include <SDL_image.h>
#include <sys/stat.h>

// The JPEG library's header needs these before it.
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

#include <fstream>
#include <random>

#include "engine/particles.h"
#include "platform/machine.h"
#include "platform/picture_size.h"
#include "platform/system.h"
#include "support/player.h"
#include "support/warnings.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

/// Fills a folder with links to the real assets, leaving out those named.
void linkAssets(const fs::path& folder, const std::vector<std::string>& leftOut = {}) {
    for (const auto& real : fs::directory_iterator(platform::programAssetFolder())) {
        const fs::path name = real.path().filename();
        // A name left out stays free for a copy. Cutting a file through its link would cut the
        // real asset.
        if (std::ranges::count(leftOut, name.string()) == 0) fs::create_symlink(real, folder / name);
    }
}

/// A progressive JPEG of grey noise, in one or two passes for the average and then one pass for each other
/// frequency: as many passes as a JPEG can have without repeating itself.
std::string progressiveJpeg(bool isAverageInTwoPasses) {
    constexpr int kSide = 64;
    std::vector<jpeg_scan_info> scans;
    // The last two numbers are the bit positions before and after the scan. With 1 as the last,
    // this scan holds back the lowest bit of the average, and the next scan goes from 1 to 0 to
    // supply it.
    scans.push_back({1, {0}, 0, 0, 0, isAverageInTwoPasses ? 1 : 0});
    if (isAverageInTwoPasses) scans.push_back({1, {0}, 0, 0, 1, 0});
    // DCTSIZE2 is 64, so this adds 63 scans: 64 in all with the average in one pass, 65 with it in
    // two.
    for (int frequency = 1; frequency < DCTSIZE2; ++frequency)
        scans.push_back({1, {0}, frequency, frequency, 0, 0});
    jpeg_error_mgr errors{};
    jpeg_compress_struct jpeg{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* bytes = nullptr;
    unsigned long length = 0;
    // The library allocates this buffer and may replace it as it grows, so bytes and length hold
    // good only after jpeg_finish_compress, and the caller must free the memory.
    jpeg_mem_dest(&jpeg, &bytes, &length);
    jpeg.image_width = jpeg.image_height = kSide;
    jpeg.input_components = 1;
    jpeg.in_color_space = JCS_GRAYSCALE;
    jpeg_set_defaults(&jpeg);
    // Set after jpeg_set_defaults, which clears any scan script. The library keeps only the
    // pointer, so scans has to outlive the compression.
    jpeg.scan_info = scans.data();
    jpeg.num_scans = static_cast<int>(scans.size());
    jpeg_start_compress(&jpeg, TRUE);
    // Left at its default seed, so the noise is the same on every run.
    std::minstd_rand dice;
    std::array<JSAMPLE, kSide> row{};
    while (jpeg.next_scanline < kSide) {
        for (JSAMPLE& sample : row) sample = static_cast<JSAMPLE>(dice());
        JSAMPROW rows = row.data();
        jpeg_write_scanlines(&jpeg, &rows, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    // Copied by length, since JPEG data contains zero bytes.
    std::string file(reinterpret_cast<const char*>(bytes), length);
    std::free(bytes);
    return file;
}

TEST(BadAssets, EachIsLoggedOnceAndTheGamePlaysOn) {
    // The title's pictures are decoded while the window opens and the rest as their screen builds itself;
    // cut short, a picture of the hair spa still has the size that its header gives.
    const std::vector<std::string> bad{
        "Language_title_3.png", "MainScreen_bg.jpg", "GlimmerwoodiaHair_Spa_spa_Hair_1.png", "tap_sound.mp3",
        "Velmora_bg.plist",     "Marker Felt.ttf",   "GlimmerwoodiaStarlite_BG.mp3"};
    setenv("LC_ALL", "C", 1);
    for (const int keptBytes : {-1, 0, 60}) {  // Gone, empty and cut short.
        const TempFolder assets;
        linkAssets(assets.path(), bad);
        for (const std::string& name : bad) {
            if (keptBytes < 0) continue;
            fs::copy_file(platform::programAssetFolder() / name, assets.path() / name);
            // Sixty bytes are enough for a PNG's signature and header chunk, 33 bytes together, so
            // the size can still be read while the pixels cannot.
            fs::resize_file(assets.path() / name, keptBytes);
        }
        // Must exist before the game starts, or the warnings given while the window opens would be
        // missed.
        const Warnings warnings;
        drive::Harness game({.assets = assets.path()});
        for (const Vec2 point : {Vec2{384, 150}, Vec2{384, 312}, Vec2{110, 926}}) {
            game.down(point);
            game.up();
            game.wait(3);
            game.snapshot();
        }
        game.wait(3);
        EXPECT_EQ(game.screen(), "HairSpa");
        EXPECT_THAT(game.missingAssets(), testing::UnorderedElementsAreArray(bad)) << keptBytes;
        // One line for each bad file: an asset that is asked for again adds no second warning.
        EXPECT_EQ(warnings.lines.size(), bad.size());
    }
}

TEST(BadAssets, PicturesCutShortOnTheTitleAndOnLevelTilesLeaveTheGamePlayable) {
    // Each is cut inside its second chunk, where a decoder that read on past the end once looped for ever.
    const std::vector<std::pair<std::string, int>> cuts{{"MainScreen_char_1.png", 41},
                                                        {"MainScreen_char_2.png", 42},
                                                        {"MainScreen_char_3.png", 43},
                                                        {"GlimmerwoodiaLevelScreen_Level_2.png", 44},
                                                        {"GlimmerwoodiaLevelScreen_Level_5.png", 45}};
    // The signature and header chunk take 33 bytes and the next chunk's length and type 8 more, so
    // cuts at 41 to 45 leave 0 to 4 bytes of that chunk's contents.
    std::vector<std::string> names;
    for (const auto& [name, kept] : cuts) names.push_back(name);
    const TempFolder assets;
    linkAssets(assets.path(), names);
    for (const auto& [name, kept] : cuts) {
        fs::copy_file(platform::programAssetFolder() / name, assets.path() / name);
        fs::resize_file(assets.path() / name, kept);
    }
    const Warnings warnings;
    Player player({.assets = assets.path()});
    player.damaged = names;
    player.waitForScreen("Mainscreen");
    player.keepShot("cut_pictures_title");
    EXPECT_FALSE(player.sees("MainScreen_char_*"));
    player.openBeautyLevel(1);
    EXPECT_EQ(player.screen(), "HairSpa");
    player.leave();
    ASSERT_EQ(player.screen(), "LevelScreen");
    player.keepShot("cut_pictures_levels");
    player.openBeautyLevel(6);
    EXPECT_EQ(player.screen(), "FaceSpa");
    player.keepShot("cut_pictures_face_spa");
    EXPECT_EQ(warnings.lines.size(), cuts.size());
}

TEST(ParticleFiles, AnEmitterGivenTooShortALifeGoesOnEmitting) {
    // Left to itself, the rate of emission would be the number of particles over a life so short that the
    // quotient is infinite.
    const TempFolder assets;
    linkAssets(assets.path());
    // In single precision, 40 particles over 1e-45 or 1e-38 seconds overflow to infinity, as 4e39
    // is already past the largest float. The last life gives a finite rate, 400,000 a second,
    // which is still thousands in a frame.
    const std::vector<std::string> lives{"1e-45", "1e-38", "0.0001"};
    for (size_t i = 0; i < lives.size(); ++i) {
        std::ofstream(assets.path() / ("Brief_" + std::to_string(i) + ".plist"))
            << "<plist><dict><key>textureFileName</key><string>particle_twinkle.png</string>"
               "<key>maxParticles</key><integer>40</integer><key>duration</key><real>-1</real>"
               "<key>particleLifespan</key><real>"
            << lives[i]
            << "</real><key>startParticleSize</key><real>60</real><key>finishParticleSize</key><real>60</"
               "real>"
               "<key>sourcePositionVariancex</key><real>300</real>"
               "<key>sourcePositionVariancey</key><real>300</real></dict></plist>";
    }
    Player player({.assets = assets.path()});
    auto scene = std::make_shared<engine::Scene>("Empty");
    engine::stage().replaceScene(scene);
    player.wait(0.1);
    const auto empty = player.snapshot();
    for (size_t i = 0; i < lives.size(); ++i) {
        auto& system = engine::addParticles(*scene, "Brief_" + std::to_string(i) + ".plist", {384, 512});
        player.wait(2);
        // Measured after two seconds, many times longer than any of these lives, so particles from
        // a first burst alone would be gone by now.
        EXPECT_GT(difference(empty, player.snapshot()), 0.01) << lives[i];
        // Clears the scene again, because the next emitter is compared with the same empty
        // picture.
        system.removeFromParent();
        player.wait(0.1);
    }
}

TEST(Pictures, EachGivesItsSizeBeforeItIsDecoded) {
    int jpegs = 0;
    for (const auto& file : fs::directory_iterator(platform::programAssetFolder())) {
        const std::string extension = file.path().extension();
        if (extension != ".png" && extension != ".jpg" && extension != ".jpeg") continue;
        const auto size = platform::pictureSize(file.path());
        ASSERT_TRUE(size) << file.path();
        if (extension == ".png") continue;
        ++jpegs;  // Their size lies further in, after segments of any length.
        const auto decoded = platform::decodeFile(file.path());
        ASSERT_TRUE(decoded);
        EXPECT_EQ(size->x, decoded->size().x);
        EXPECT_EQ(size->y, decoded->size().y);
    }
    // Guards against a loop that passes because it met hardly any JPEG to compare.
    EXPECT_GT(jpegs, 30);
    const TempFolder folder;
    const std::string notAPicture = folder.path() / "sounds.png";
    std::ofstream(notAPicture) << "ID3 and then some";
    EXPECT_FALSE(platform::pictureSize(notAPicture));
    EXPECT_FALSE(platform::pictureSize(folder.path() / "gone.png"));
}

TEST(Pictures, OnlyAWholeFileOfTheTypeItsNameGivesAndOfAModestSizeIsDecoded) {
    const TempFolder folder;
    const auto bytesOf = [](const std::string& name) {
        std::ifstream file(platform::programAssetFolder() / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    const auto write = [&](const std::string& name, const std::string& bytes) {
        const std::string path = folder.path() / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    };
    const std::string png = bytesOf("Home_Button.png");
    const std::string jpeg = bytesOf("MainScreen_bg.jpg");
    ASSERT_TRUE(platform::decodeFile(write("whole.png", png)));
    // The whole files must decode first; otherwise the refusals below could be due to the samples
    // and not to the damage.
    ASSERT_TRUE(platform::decodeFile(write("whole.jpg", jpeg)));

    // Cut anywhere. Once the header is whole, its size is known before the rest is found wanting.
    for (size_t kept = 0; kept < png.size(); kept += kept < 100 ? 1 : 37) {
        // Tries every length below 100, to meet each boundary in the header, then every 37th to
        // keep the test short. The full length is never reached.
        const std::string cut = write("cut.png", png.substr(0, kept));
        EXPECT_FALSE(platform::decodeFile(cut)) << kept;
        // A header is whole at 33 bytes: 8 of signature, 4 of length, 4 of type, 13 of contents
        // and 4 of checksum.
        EXPECT_EQ(platform::pictureSize(cut).has_value(), kept >= 33) << kept;
    }
    for (size_t kept = 0; kept < jpeg.size(); kept += kept < 1000 ? 7 : 1009) {
        EXPECT_FALSE(platform::decodeFile(write("cut.jpg", jpeg.substr(0, kept)))) << kept;
    }

    // A byte changed, and files under the name of another type.
    std::string changed = png;
    // Flips a single bit halfway through. The header stays intact, which is why the size of
    // changed.png is not expected to be refused below.
    changed[png.size() / 2] ^= 0x10;
    const std::string sound = bytesOf("tap.mp3").substr(0, 398);
    for (const auto& [name, bytes] :
         std::vector<std::pair<std::string, std::string>>{{"changed.png", changed},
                                                          {"jpeg.png", jpeg},
                                                          {"png.jpg", png},
                                                          {"sound.png", sound},
                                                          {"sound.jpeg", sound},
                                                          {"picture.gif", png}}) {
        EXPECT_FALSE(platform::decodeFile(write(name, bytes))) << name;
        if (name != "changed.png") {
            EXPECT_FALSE(platform::pictureSize(folder.path() / name)) << name;
        }
    }

    // Whole, but larger than any asset needs.
    for (const auto& [width, height, isTaken] :
         {std::tuple{2048, 2048, true}, {4097, 1, false}, {2049, 2048, false}}) {
        // A square of 2048 is taken, but one more column is not. The strip of 4097 x 1 has few
        // pixels, so it is refused for its length and not for its area.
        const platform::Surface blank(
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
        const std::string large = folder.path() / "large.png";
        ASSERT_EQ(IMG_SavePNG(blank.get(), large.c_str()), 0);
        EXPECT_EQ(platform::decodeFile(large).has_value(), isTaken) << width << " x " << height;
        EXPECT_EQ(platform::pictureSize(large).has_value(), isTaken) << width << " x " << height;
        const std::string largeJpeg = folder.path() / "large.jpg";
        ASSERT_EQ(IMG_SaveJPG(blank.get(), largeJpeg.c_str(), 90), 0);
        EXPECT_EQ(platform::decodeFile(largeJpeg).has_value(), isTaken) << width << " x " << height;
    }

    // Each pass of a progressive JPEG works over the whole picture again.
    EXPECT_TRUE(platform::decodeFile(write("passes.jpg", progressiveJpeg(false))));
    // Splitting the average makes 65 passes, one more than the 64 accepted just above.
    EXPECT_FALSE(platform::decodeFile(write("passes.jpg", progressiveJpeg(true))));

    // Not a plain file: a pipe would keep the reader waiting for a writer.
    fs::create_directory(folder.path() / "folder.png");
    ASSERT_EQ(mkfifo((folder.path() / "pipe.png").c_str(), 0600), 0);
    for (const char* name : {"folder.png", "pipe.png", "gone.png"}) {
        EXPECT_FALSE(platform::decodeFile(folder.path() / name)) << name;
        EXPECT_FALSE(platform::pictureSize(folder.path() / name)) << name;
    }
}

TEST(Audio, ShortEffectsNeverTakeALoopsChannelAndAnOldIdStopsNothing) {
    const Player player;
    engine::Audio& audio = player.machine().audio;
    const engine::EffectId old = audio.playEffect("shower_playing.mp3", true);
    audio.stopEffect(old);
    // The stopped loop has freed channel 0, so this one takes it over. The old id now names a
    // finished sound on a channel in use again, and stopping it must leave the new loop alone.
    audio.playEffect("shower_playing.mp3", true);
    const Mix_Chunk* shower = Mix_GetChunk(0);
    for (int i = 0; i < 100; ++i) audio.playEffect("cheering.mp3", false);
    audio.stopEffect(old);
    audio.setEffectsVolume(0);
    EXPECT_EQ(Mix_Playing(0), 1);
    EXPECT_EQ(Mix_GetChunk(0), shower);
    // A volume of -1 only asks for the current value and changes nothing.
    EXPECT_EQ(Mix_Volume(0, -1), 0);
    audio.pause();
    // Mix_Playing counts paused channels too, so equal counts mean that every sounding channel is
    // paused.
    EXPECT_EQ(Mix_Paused(-1), Mix_Playing(-1));
    EXPECT_EQ(Mix_PausedMusic(), 1);
}

TEST(Audio, ReleasingKeepsWhatPlaysAndAForgottenEffectPlaysAgain) {
    const Player player;
    engine::Audio& audio = player.machine().audio;
    audio.stopAllEffects();
    audio.playEffect("shower_playing.mp3", true);
    const Mix_Chunk* shower = Mix_GetChunk(0);
    audio.playEffect("cheering.mp3", false);
    audio.playEffect("tap.mp3", false);
    Mix_HaltChannel(4);  // The cheering, on the first channel after those for loops.
    audio.releaseUnused();
    // The loop and the tap are left. The halted cheering is the one effect that may be unloaded,
    // and the shower's chunk must stay the same object because its channel still reads from it.
    EXPECT_EQ(Mix_Playing(-1), 2);
    EXPECT_EQ(Mix_GetChunk(0), shower);
    for (const char* effect : {"cheering.mp3", "tap.mp3"}) audio.playEffect(effect, false);
    // Two kept and two new: the cheering has to be loaded afresh, while the tap sounds a second
    // time beside the first.
    EXPECT_EQ(Mix_Playing(-1), 4);
}

TEST(Audio, WhatIsAskedBeforeTheDeviceOpensIsDoneOnceItHasInTheSameOrder) {
    // The dummy driver opens without sound hardware, and the override priority beats a driver
    // chosen in the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    platform::AssetFolder folder(platform::programAssetFolder());
    platform::SdlAudio audio(folder);
    audio.setMusicVolume(0.5);
    audio.playMusic("GlimmerwoodiaStarlite_BG.mp3");
    // An id is handed out before any channel exists, and stopping it must cancel the waiting loop,
    // which leaves only the tap to play.
    audio.stopEffect(audio.playEffect("shower_playing.mp3", true));
    audio.playEffect("tap.mp3", true);
    audio.setEffectsVolume(0);
    audio.pause();
    // Comes after pause and lifts it for the music alone, so once started the music runs while the
    // tap is held. Replayed in another order, the music would end up paused.
    audio.resumeMusic();
    audio.start();
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_EQ(Mix_PausedMusic(), 0);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_EQ(Mix_Paused(-1), 1);
    EXPECT_EQ(Mix_Volume(1, -1), 0);
}

TEST(Audio, WithoutADeviceItSaysSoOnceAndStaysSilent) {
    // No driver has this name, so opening the device fails.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "none-such", SDL_HINT_OVERRIDE);
    const Warnings warnings;
    platform::AssetFolder folder(platform::programAssetFolder());
    platform::SdlAudio audio(folder);
    audio.start();
    audio.playMusic("GlimmerwoodiaStarlite_BG.mp3");
    // Even without a device playEffect returns an id, and stopping it must do no harm.
    audio.stopEffect(audio.playEffect("tap.mp3", true));
    audio.pause();
    audio.resumeEffects();
    EXPECT_THAT(warnings.lines, ElementsAre(HasSubstr("no sound device")));
}

}  // namespace
}  // namespace test
