/*
 * Answers a text key with words compiled into the program, in English or Russian. The lookup walks
 * a constant table, stops at the first row whose key matches, and returns a view of one of that
 * row's two texts. It opens no file and keeps no changing state, so it may be called at any time,
 * in any order and from several threads. The messages with settings in their key say that sound
 * and music settings are not kept, while the other device messages ask the player to put something
 * right and try again.
 */
#include "localization/built_in_texts.h"

namespace calverin {

namespace {

// One row of the table. The rows are filled by position, so the order of these fields is the order
// of the columns: swapping english and russian here would still compile and would show each player
// the other language. Views are enough because string literals live as long as the program, and
// they let the whole table be a compile-time constant without a single allocation. A third
// language needs a field here, a text in each row and a branch in the return of BuiltInText.
struct BuiltIn {
    // Must be unique in the table, since a second row with the same key would never be reached. It
    // has to match the name the caller asks for letter by letter: a misspelt key still compiles
    // and shows up only as a lookup that finds nothing.
    std::string_view key;
    // May hold the marks {0} and {1}, which are handed out unfilled, so the caller has to put the
    // values in. In the device messages {0} is the file or folder concerned, and only the two
    // messages about a path too long use {1}, for its number of characters. With data for {0} and
    // 300 for {1}, the player reads that the path data is too long and has 300 characters. The
    // title and the startup message have no marks.
    std::string_view english;
    // Has to use the same marks as the English text, because the caller fills both with the same
    // values. The count {1} stands after a colon, since a Russian noun changes its ending with the
    // number before it, and this wording fits 301 as well as 305. In UTF-8 a Cyrillic letter takes
    // two bytes, so size() of this view is larger than the number of letters.
    std::string_view russian;
};

}  // namespace

// The returned view points at a literal and stays valid for the whole run, while the key is only
// read during the call and may be a temporary. The table is static and constexpr, so no call
// builds it anew. Long texts are written as neighbouring literals, which the compiler joins with
// nothing between them: each piece but the last therefore ends in a space, as "file and " before
// "try again." does, and a piece without it would run two words together.
std::optional<std::string_view> BuiltInText(std::string_view key, Language language) {
    // Each text reads as the one of the language's file does, so that what the player is told does not change with
    // the fault.
    static constexpr BuiltIn kTexts[] = {
        {"device_error_title", "File Trouble", "Беда с файлами"},
        {"device_error_no_room_msg",
         "There is no room left for the game's files in {0}. Free some space and try again.",
         "Не хватает места для файлов игры в {0}. Освободите место и повторите."},
        {"device_error_unwritable_msg", "The game cannot write to {0}. Check that folder and try again.",
         "Игра не может записать в {0}. Проверьте эту папку и повторите."},
        {"device_error_unwritable_file_msg",
         "The game's file {0} may only be read, so the game cannot write to it. Let the game write to that file and "
         "try again.",
         "Файл игры {0} можно только читать, и игра не может в него записать. Разрешите игре запись в этот файл и "
         "повторите."},
        {"device_error_unreadable_file_msg",
         "The game may not read its file {0}. Let the game read and write that file and try again.",
         "Игре не разрешено читать свой файл {0}. Разрешите игре чтение и запись этого файла и повторите."},
        {"device_error_unsearchable_msg",
         "The game may not look into its folder {0}. Let the game open that folder and try again.",
         "Игре не разрешено заглянуть в свою папку {0}. Откройте игре доступ к этой папке и повторите."},
        {"device_error_resource_limit_msg",
         "The system could not give the game what it needs to open {0}: too many files are open, or too little memory "
         "is free. Close other programs or raise the limit on open files, and try again.",
         "Системе не хватило ресурсов, чтобы игра открыла {0}: открыто слишком много файлов или слишком мало свободной "
         "памяти. Закройте другие программы или поднимите предел открытых файлов и повторите."},
        {"device_error_file_size_limit_msg",
         "The system lets the game write no file larger than a limit, and its file {0} would grow past it. Raise the "
         "limit on the size of files, and try again.",
         "Система не даёт игре писать файлы больше предела, а её файл {0} перерос бы его. Поднимите предел размера "
         "файлов и повторите."},
        {"device_error_path_too_long_msg",
         "The path {0} is too long for the game to keep its files there: it has {1} characters. Give the game a data "
         "folder with a shorter path and try again.",
         "Путь {0} слишком длинный (символов в нём: {1}), чтобы игра хранила там свои файлы. Дайте игре папку данных с "
         "более коротким путём и повторите."},
        {"device_error_damaged_msg", "A file of the game is damaged: {0}. Reinstall the game and try again.",
         "Повреждён файл игры: {0}. Переустановите игру и повторите."},
        {"device_error_damaged_save_msg",
         "The save of the game is damaged: {0}. Put a sound copy of it in its place, or move it away to begin anew, "
         "and try again.",
         "Сохранение игры повреждено: {0}. Положите на его место исправную копию или уберите его, чтобы начать заново, "
         "и повторите."},
        {"device_error_later_save_msg",
         "The save of the game, {0}, comes from a later version of it, with a chapter that this one does not have. "
         "Update the game, or move the save away to begin anew, and try again.",
         "Сохранение игры {0} сделано более поздней версией игры, с главой, которой в этой нет. Обновите игру или "
         "уберите сохранение, чтобы начать заново, и повторите."},
        {"device_error_save_gone_msg",
         "The save of the game is no longer at {0}: it was moved or removed while the game ran. Put it back "
         "there and try again, or close the game and start it again to begin anew.",
         "Сохранение игры {0} пропало со своего места: его переместили или удалили, пока игра шла. Верните его на "
         "место и повторите или закройте игру и запустите её снова, чтобы начать заново."},
        {"device_error_save_replaced_msg",
         "The save of the game at {0} is no longer the one that the game has open: while the game ran, another "
         "program emptied it, wrote over it or put another file in its place. Put back the save that the game "
         "had and try again, or close the game and start it again to play on from the file that is there now.",
         "Сохранение игры {0} уже не то, что открыто в игре: пока игра шла, другая программа очистила его, "
         "записала поверх него или положила на его место другой файл. Верните на место сохранение, которое "
         "было у игры, и повторите или закройте игру и запустите её снова, чтобы играть дальше с тем файлом, "
         "что лежит там сейчас."},
        {"device_error_save_of_later_format_msg",
         "The save of the game {0} is of a later format, which this version of the game may read but not "
         "write. Update the game, or put a save that this version wrote in its place, and try again.",
         "Сохранение игры {0} записано в более новом формате: эта версия игры может его читать, но не "
         "записывать. Обновите игру или положите на его место сохранение, записанное этой версией, и "
         "повторите."},
        {"device_error_save_of_unreadable_format_msg",
         "The save of the game {0} is of a later format, which this version of the game cannot read. It is left as "
         "it is: update the game to play on with it, or put a save that this version wrote in its place, and try "
         "again.",
         "Сохранение игры {0} записано в более новом формате, который эта версия игры не может прочитать. Оно "
         "остаётся как есть: обновите игру, чтобы играть с ним дальше, или положите на его место сохранение, "
         "записанное этой версией, и повторите."},
        {"device_error_damaged_store_record_msg",
         "The store's record of your purchases is damaged: {0}. The game leaves it as it is, so that nothing you have "
         "paid for is lost with it. Put a sound copy of that file in its place, or move it away to go on without it, "
         "and try again.",
         "Запись магазина о ваших покупках повреждена: {0}. Игра оставляет её как есть, чтобы ничего оплаченного не "
         "пропало. Положите на место этого файла исправную копию или уберите его, чтобы продолжить без него, и "
         "повторите."},
        {"device_error_not_a_file_msg",
         "Something that is not a file stands where the game keeps {0}: a folder, a pipe, a device or a link. Move it "
         "away and try again.",
         "Там, где игра хранит файл {0}, лежит что-то другое: папка, канал, устройство или ссылка. Уберите это оттуда "
         "и повторите."},
        {"device_error_not_a_folder_msg",
         "A file stands where the game keeps its folder {0}. Move that file away and try again.",
         "Там, где игра хранит папку {0}, лежит файл. Уберите этот файл и повторите."},
        {"device_error_locked_msg",
         "Another program holds the game's file {0}, as a backup or a database tool may. Close that program, or wait "
         "until it is done, and try again.",
         "Файл игры {0} занят другой программой, например программой резервного копирования или работы с базами "
         "данных. Закройте её или дождитесь, пока она закончит, и повторите."},
        {"device_error_settings_not_kept_msg",
         "Something that is not a file stands where the game keeps its settings, {0}: a folder, a pipe, a device or a "
         "link that leads nowhere. Until it is moved away, the sound and music settings are not kept.",
         "Там, где игра хранит свои настройки, {0}, лежит что-то другое: папка, канал, устройство или ссылка в никуда. "
         "Пока это не убрано оттуда, настройки звука и музыки не сохраняются."},
        {"device_error_settings_no_room_msg",
         "There is no room left in {0} for the game's settings. Until some space is freed there, the sound and music "
         "settings are not kept.",
         "Не хватает места для настроек игры в {0}. Пока там не освободится место, настройки звука и музыки не "
         "сохраняются."},
        {"device_error_settings_unwritable_msg",
         "The game cannot write its settings to {0}. Until that folder may be written, the sound and music settings "
         "are not kept.",
         "Игра не может записать свои настройки в {0}. Пока в эту папку нельзя писать, настройки звука и музыки не "
         "сохраняются."},
        {"device_error_settings_unusable_file_msg",
         "The game may not read or write its settings file {0}. Until the game may read and write it, the sound and "
         "music settings are not kept.",
         "Игре нельзя читать или записывать файл своих настроек {0}. Пока игре это не разрешено, настройки звука и "
         "музыки не сохраняются."},
        {"device_error_settings_not_a_folder_msg",
         "A file stands where the game keeps its folder {0}. Until that file is moved away, the sound and music "
         "settings are not kept.",
         "Там, где игра хранит папку {0}, лежит файл. Пока этот файл не убран, настройки звука и музыки не "
         "сохраняются."},
        {"device_error_settings_resource_limit_msg",
         "The system could not give the game what it needs to open its settings file {0}: too many files are open, or "
         "too little memory is free. Until other programs are closed or the limit on open files is raised, the sound "
         "and music settings are not kept.",
         "Системе не хватило ресурсов, чтобы игра открыла файл своих настроек {0}: открыто слишком много файлов или "
         "слишком мало свободной памяти. Пока не закрыты другие программы или не поднят предел открытых файлов, "
         "настройки звука и музыки не сохраняются."},
        {"device_error_settings_file_size_limit_msg",
         "The system lets the game write no file larger than a limit, and its settings file {0} would grow past it. "
         "Until the limit on the size of files is raised, the sound and music settings are not kept.",
         "Система не даёт игре писать файлы больше предела, а файл её настроек {0} перерос бы его. Пока предел размера "
         "файлов не поднят, настройки звука и музыки не сохраняются."},
        {"device_error_settings_path_too_long_msg",
         "The path {0} is too long for the game to keep its settings there: it has {1} characters. Until the game has "
         "a data folder with a shorter path, the sound and music settings are not kept.",
         "Путь {0} слишком длинный (символов в нём: {1}), чтобы игра хранила там свои настройки. Пока у игры нет папки "
         "данных с более коротким путём, настройки звука и музыки не сохраняются."},
        {"device_error_settings_damaged_msg",
         "The game cannot read its settings file {0}, so it leaves that file as it is. Until the file can be read, or "
         "is moved away, the sound and music settings are not kept.",
         "Игра не может прочитать файл своих настроек {0} и оставляет его как есть. Пока его нельзя прочитать или он "
         "не убран, настройки звука и музыки не сохраняются."},
        {"device_error_missing_msg",
         "A file of the game is missing. It should be at {0}. Reinstall the game and try again.",
         "Не найден файл игры. Он должен быть здесь: {0}. Переустановите игру и повторите."},
        {"startup_failed_error_message", "The game could not start. Please restart it.",
         "Не удалось запустить игру. Перезапустите её."},
    };
    // A plain walk is enough for a few dozen rows. The title is found at the first step and
    // startup_failed_error_message at the last, while an unknown key is compared with every row.
    // The order of the rows changes only the number of steps, not the answer, as long as no key
    // occurs twice. The reference avoids copying the three views of each row.
    for (const BuiltIn& text : kTexts) {
        // Compares length and characters, with no regard for prefixes or letter case. The key
        // device_error_damaged_msg therefore does not stop at device_error_damaged_save_msg,
        // device_error_damaged without its ending finds nothing, and an empty key matches no row.
        if (text.key == key) {
            // English is the fallback: any value of Language other than Ru gets it, so a language
            // added to the enum shows English here until it has a branch of its own. Both sides
            // are views, so only a pointer and a length are copied, however long the text is.
            return language == Language::Ru ? text.russian : text.english;
        }
    }
    // Reached only after the whole table has been walked. Nothing is logged or thrown, so the
    // caller must test the result before reading it: dereferencing an empty optional is undefined,
    // and value() would throw.
    return std::nullopt;
}

}  // namespace calverin
