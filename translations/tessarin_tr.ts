<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>Choices</name>
    <message>
        <source>right to left</source>
        <translation>sağdan sola</translation>
    </message>
    <message>
        <source>left to right</source>
        <translation>soldan sağa</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>tessarin: %1 holds another user&apos;s settings.xml or journal; name a folder of your own.</source>
        <translation>tessarin: %1 başka bir kullanıcının settings.xml dosyasını ya da günlüğünü içeriyor; kendinize ait bir klasör belirtin.</translation>
    </message>
    <message>
        <source>Without options the start window opens. The choices are kept in settings.xml and the
finished stages in journal.sqlite; --paths shows where.</source>
        <translation>Seçeneksiz başlangıç penceresi açılır. Seçimler settings.xml dosyasında,
bitirilen etaplar journal.sqlite dosyasında tutulur; --paths nerede olduklarını gösterir.</translation>
    </message>
    <message>
        <source>A drill for dividing large whole numbers mentally, run as a timed competition stage.</source>
        <translation>Büyük tam sayıları akıldan bölme alıştırması, süreli bir yarışma etabı olarak.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Bu yardımı gösterir ve çıkar.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>Sürümü gösterir ve çıkar.</translation>
    </message>
    <message>
        <source>Keep settings.xml and journal.sqlite in &lt;folder&gt; (made when missing), for a portable copy or a second person on one account.</source>
        <translation>settings.xml ve journal.sqlite dosyalarını &lt;klasör&gt; içinde tutar (yoksa oluşturulur); taşınabilir bir kopya ya da aynı hesaptaki ikinci bir kişi için.</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>klasör</translation>
    </message>
    <message>
        <source>Show where the choices and the journal are kept, and end.</source>
        <translation>Seçimlerin ve günlüğün nerede tutulduğunu gösterir ve çıkar.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Beklenmeyen argüman: &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The folder given to --folder is empty.</source>
        <translation>--folder ile verilen klasör adı boş.</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>The journal %1 cannot be written (its folder is read-only); stages are kept in %2 instead.</source>
        <translation>%1 günlüğüne yazılamıyor (klasörü salt okunur); etaplar onun yerine %2 içinde tutuluyor.</translation>
    </message>
    <message>
        <source>the journal file cannot be opened</source>
        <translation>günlük dosyası açılamıyor</translation>
    </message>
    <message>
        <source>the journal is locked by another running copy of Tessarin</source>
        <translation>günlük, çalışan başka bir Tessarin kopyası tarafından kilitlenmiş</translation>
    </message>
    <message>
        <source>the journal file or its folder is read-only</source>
        <translation>günlük dosyası ya da klasörü salt okunur</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>disk dolu</translation>
    </message>
    <message>
        <source>the journal file is damaged and could not be moved aside</source>
        <translation>günlük dosyası bozuk ve kenara alınamadı</translation>
    </message>
    <message>
        <source>the journal was written by a newer version of Tessarin</source>
        <translation>günlük, Tessarin&apos;in daha yeni bir sürümüyle yazılmış</translation>
    </message>
    <message>
        <source>its figures are not valid</source>
        <translation>değerleri geçersiz</translation>
    </message>
    <message>
        <source>the file at the journal&apos;s place is not a Tessarin journal and could not be moved aside</source>
        <translation>günlüğün yerindeki dosya bir Tessarin günlüğü değil ve kenara alınamadı</translation>
    </message>
    <message>
        <source>the journal took too long to answer</source>
        <translation>günlük çok uzun süre yanıt vermedi</translation>
    </message>
    <message>
        <source>writing the journal failed</source>
        <translation>günlüğe yazılamadı</translation>
    </message>
    <message>
        <source>A damaged journal was moved aside as %1; a new one was started.</source>
        <translation>Bozuk bir günlük %1 adıyla kenara alındı; yenisi başlatıldı.</translation>
    </message>
    <message>
        <source>The file at the journal&apos;s place was not a Tessarin journal; it was moved aside as %1 and a new journal started.</source>
        <translation>Günlüğün yerindeki dosya bir Tessarin günlüğü değildi; %1 adıyla kenara alındı ve yeni bir günlük başlatıldı.</translation>
    </message>
    <message>
        <source>A damaged journal was moved aside as %1; a new one was started, 1 stage saved from it.</source>
        <translation>Bozuk bir günlük %1 adıyla kenara alındı; yenisi başlatıldı, içinden 1 etap kurtarıldı.</translation>
    </message>
    <message>
        <source>The file at the journal&apos;s place was not a Tessarin journal; it was moved aside as %1 and a new journal started, 1 stage saved from it.</source>
        <translation>Günlüğün yerindeki dosya bir Tessarin günlüğü değildi; %1 adıyla kenara alındı ve yeni bir günlük başlatıldı, içinden 1 etap kurtarıldı.</translation>
    </message>
    <message>
        <source>A damaged journal was moved aside as %1; a new one was started, %2 stages saved from it.</source>
        <translation>Bozuk bir günlük %1 adıyla kenara alındı; yenisi başlatıldı, içinden %2 etap kurtarıldı.</translation>
    </message>
    <message>
        <source>The file at the journal&apos;s place was not a Tessarin journal; it was moved aside as %1 and a new journal started, %2 stages saved from it.</source>
        <translation>Günlüğün yerindeki dosya bir Tessarin günlüğü değildi; %1 adıyla kenara alındı ve yeni bir günlük başlatıldı, içinden %2 etap kurtarıldı.</translation>
    </message>
    <message>
        <source>The last stage could not be kept: %1.</source>
        <translation>Son etap kaydedilemedi: %1.</translation>
    </message>
    <message>
        <source>memory</source>
        <translation>bellek</translation>
    </message>
    <message>
        <source>It waits in %1 until %2 can take it.</source>
        <translation>%2 onu alabilene kadar %1 içinde bekliyor.</translation>
    </message>
    <message>
        <source>The journal cannot be written: %1; new stages wait beside it.</source>
        <translation>Günlüğe yazılamıyor: %1; yeni etaplar yanında bekliyor.</translation>
    </message>
    <message>
        <source>The journal cannot be written: %1 (%2); new stages wait beside it.</source>
        <translation>Günlüğe yazılamıyor: %1 (%2); yeni etaplar yanında bekliyor.</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>New personal best</source>
        <translation>Yeni kişisel rekor</translation>
    </message>
    <message>
        <source>New personal best for %1</source>
        <translation>%1 için yeni kişisel rekor</translation>
    </message>
</context>
<context>
    <name>StageCode</name>
    <message>
        <source>A stage code looks like %1.</source>
        <translation>Bir etap kodu şöyle görünür: %1.</translation>
    </message>
    <message>
        <source>Stage codes have no 0, O, 1, I or L: check the character &quot;%1&quot;.</source>
        <translation>Etap kodlarında 0, O, 1, I ya da L bulunmaz: &quot;%1&quot; karakterini kontrol edin.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a character of stage codes.</source>
        <translation>&quot;%1&quot; etap kodlarında kullanılan bir karakter değil.</translation>
    </message>
    <message>
        <source>This text has a character that stage codes do not use.</source>
        <translation>Bu metinde etap kodlarının kullanmadığı bir karakter var.</translation>
    </message>
    <message>
        <source>Type a stage code.</source>
        <translation>Bir etap kodu yazın.</translation>
    </message>
    <message>
        <source>A stage code has 9 characters, this one has %1.</source>
        <translation>Bir etap kodu 9 karakterdir, bu kodda %1 karakter var.</translation>
    </message>
    <message>
        <source>This stage code is mistyped: a character is wrong or two are swapped. Check it and type it again.</source>
        <translation>Bu etap kodu yanlış yazılmış: bir karakter hatalı ya da iki karakterin yeri değişmiş. Kontrol edip yeniden yazın.</translation>
    </message>
    <message>
        <source>This stage code comes from a newer version of Tessarin and cannot be played here.</source>
        <translation>Bu etap kodu Tessarin&apos;in daha yeni bir sürümünden geliyor ve burada oynanamaz.</translation>
    </message>
    <message>
        <source>This stage code names no question type: its first character must be 2 to 9 or A.</source>
        <translation>Bu etap kodu bir soru tipi belirtmiyor: ilk karakteri 2 ile 9 arasında ya da A olmalı.</translation>
    </message>
</context>
<context>
    <name>StartWindow</name>
    <message>
        <source>Your choices and stages cannot be saved: they are kept only until Tessarin closes.</source>
        <translation>Seçimleriniz ve etaplarınız kaydedilemiyor: yalnızca Tessarin kapanana kadar tutulacaklar.</translation>
    </message>
    <message>
        <source>Your choices cannot be saved: they are kept only until Tessarin closes.</source>
        <translation>Seçimleriniz kaydedilemiyor: yalnızca Tessarin kapanana kadar tutulacaklar.</translation>
    </message>
    <message>
        <source>Your stages cannot be kept in the journal: they are kept only until Tessarin closes.</source>
        <translation>Etaplarınız günlükte tutulamıyor: yalnızca Tessarin kapanana kadar tutulacaklar.</translation>
    </message>
</context>
<context>
    <name>tessarin::ConfirmationBox</name>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
</context>
<context>
    <name>tessarin::ControlStrip</name>
    <message>
        <source>Window controls</source>
        <translation>Pencere düğmeleri</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arka plan</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Simge durumuna küçült</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>tessarin::ExportProgress</name>
    <message>
        <source>Export</source>
        <translation>Dışa aktarma</translation>
    </message>
</context>
<context>
    <name>tessarin::FiguresGrid</name>
    <message>
        <source>BEST SCORE</source>
        <translation>EN İYİ PUAN</translation>
    </message>
    <message>
        <source>AVERAGE OF LAST %1</source>
        <translation>SON %1 ORTALAMASI</translation>
    </message>
    <message>
        <source>ACCURACY</source>
        <translation>DOĞRULUK</translation>
    </message>
    <message>
        <source>STAGES THIS WEEK</source>
        <translation>BU HAFTAKİ ETAPLAR</translation>
    </message>
    <message>
        <source>BEST TIME, %1 CORRECT</source>
        <translation>EN İYİ SÜRE, %1 DOĞRU</translation>
    </message>
</context>
<context>
    <name>tessarin::HistoryChart</name>
    <message>
        <source>Chart of the stages</source>
        <translation>Etapların grafiği</translation>
    </message>
    <message>
        <source>NO STAGE OF THIS TYPE IS RECORDED YET</source>
        <translation>BU TİPTE HENÜZ KAYITLI ETAP YOK</translation>
    </message>
    <message>
        <source>SCORE</source>
        <translation>PUAN</translation>
    </message>
    <message>
        <source>SCORE</source>
        <comment>short legend</comment>
        <translation>PUAN</translation>
    </message>
    <message>
        <source>USED TIME (SEC.)</source>
        <translation>KULLANILAN SÜRE (SN.)</translation>
    </message>
    <message>
        <source>TIME</source>
        <comment>short legend</comment>
        <translation>SÜRE</translation>
    </message>
    <message>
        <source>PERSONAL BEST</source>
        <translation>KİŞİSEL REKOR</translation>
    </message>
    <message>
        <source>BEST</source>
        <comment>short legend</comment>
        <translation>REKOR</translation>
    </message>
    <message>
        <source>AVERAGE OF LAST %1</source>
        <translation>SON %1 ORTALAMASI</translation>
    </message>
    <message>
        <source>AVG. %1</source>
        <comment>short legend</comment>
        <translation>ORT. %1</translation>
    </message>
</context>
<context>
    <name>tessarin::HistoryWindow</name>
    <message>
        <source>EXPORT</source>
        <translation>DIŞA AKTAR</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV dosyaları (*.csv);;Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>QUESTION TYPE :</source>
        <translation>SORU TİPİ :</translation>
    </message>
    <message>
        <source>Question Type</source>
        <translation>Soru tipi</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Değerler</translation>
    </message>
    <message>
        <source>Stages</source>
        <translation>Etaplar</translation>
    </message>
    <message>
        <source>Questions of the stage</source>
        <translation>Etabın soruları</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>TAMAM</translation>
    </message>
    <message>
        <source>The journal could not be read: %1.</source>
        <translation>Günlük okunamadı: %1.</translation>
    </message>
    <message>
        <source>1 stage could not be read and is left out.</source>
        <translation>1 etap okunamadı ve dışarıda bırakıldı.</translation>
    </message>
    <message>
        <source>%1 stages could not be read and are left out.</source>
        <translation>%1 etap okunamadı ve dışarıda bırakıldı.</translation>
    </message>
    <message>
        <source>TRAINING HISTORY</source>
        <translation>ANTRENMAN GEÇMİŞİ</translation>
    </message>
    <message>
        <source>1 stage exported to %1.</source>
        <translation>1 etap %1 dosyasına aktarıldı.</translation>
    </message>
    <message>
        <source>%1 stages exported to %2.</source>
        <translation>%1 etap %2 dosyasına aktarıldı.</translation>
    </message>
    <message>
        <source>%1 could not be read and are left out.</source>
        <translation>%1 etap okunamadı ve dışarıda bırakıldı.</translation>
    </message>
    <message>
        <source>The export could not be written: %1.</source>
        <translation>Dışa aktarılan dosya yazılamadı: %1.</translation>
    </message>
    <message>
        <source>Reading the stages...</source>
        <translation>Etaplar okunuyor...</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>İPTAL</translation>
    </message>
    <message>
        <source>Exporting to %1...</source>
        <translation>%1 dosyasına aktarılıyor...</translation>
    </message>
    <message>
        <source>The export was cancelled; no file was written.</source>
        <translation>Dışa aktarma iptal edildi; hiçbir dosya yazılmadı.</translation>
    </message>
    <message>
        <source>PLAY AGAIN</source>
        <translation>TEKRAR OYNA</translation>
    </message>
    <message>
        <source>PRACTICE</source>
        <translation>ALIŞTIRMA</translation>
    </message>
    <message>
        <source>Ten questions from your wrong and slow answers of this question type</source>
        <translation>Bu soru tipindeki yanlış ve yavaş cevaplarınızdan on soru</translation>
    </message>
    <message>
        <source>All stages</source>
        <translation>Tüm etaplar</translation>
    </message>
    <message>
        <source>First plays only</source>
        <translation>Yalnızca ilk oyunlar</translation>
    </message>
    <message>
        <source>Stages shown</source>
        <translation>Gösterilen etaplar</translation>
    </message>
    <message>
        <source>Daily stages: none played</source>
        <translation>Günün etapları: hiç oynanmadı</translation>
    </message>
    <message>
        <source>Daily stages: %1 · streak: %2</source>
        <translation>Günün etapları: %1 · seri: %2</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 gün</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 gün</translation>
    </message>
    <message>
        <source>%1 · %2 · stage code %3</source>
        <translation>%1 · %2 · etap kodu %3</translation>
    </message>
    <message>
        <source>%1 · %2 · no stage code</source>
        <translation>%1 · %2 · etap kodu yok</translation>
    </message>
</context>
<context>
    <name>tessarin::QuestionGrid</name>
    <message>
        <source>correct</source>
        <translation>doğru</translation>
    </message>
    <message>
        <source>none</source>
        <translation>yok</translation>
    </message>
    <message>
        <source>Question %1: %2 ÷ %3 = %4, answer %5</source>
        <translation>Soru %1: %2 ÷ %3 = %4, cevap %5</translation>
    </message>
    <message>
        <source>QUESTION</source>
        <translation>SORU</translation>
    </message>
    <message>
        <source>ANSWER</source>
        <translation>CEVAP</translation>
    </message>
</context>
<context>
    <name>tessarin::ResultsWindow</name>
    <message>
        <source>FINISH</source>
        <translation>TAMAM</translation>
    </message>
    <message>
        <source>SCORE</source>
        <translation>PUAN</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Sorular</translation>
    </message>
    <message>
        <source>HISTORY</source>
        <translation>GEÇMİŞ</translation>
    </message>
    <message>
        <source>RESULTS</source>
        <translation>SONUÇLAR</translation>
    </message>
    <message>
        <source>Journal</source>
        <translation>Günlük</translation>
    </message>
    <message>
        <source>Personal best</source>
        <translation>Kişisel rekor</translation>
    </message>
    <message>
        <source>Stage code</source>
        <translation>Etap kodu</translation>
    </message>
    <message>
        <source>COPY RESULT</source>
        <translation>SONUCU KOPYALA</translation>
    </message>
    <message>
        <source>Copies a one-line result to the clipboard</source>
        <translation>Tek satırlık sonucu panoya kopyalar</translation>
    </message>
    <message>
        <source>Today&apos;s stage %1 · stage code %2</source>
        <translation>Günün etabı %1 · etap kodu %2</translation>
    </message>
    <message>
        <source>Stage code %1</source>
        <translation>Etap kodu %1</translation>
    </message>
    <message>
        <source>Practice stage of questions from the journal</source>
        <translation>Günlükteki sorulardan alıştırma etabı</translation>
    </message>
    <message>
        <source>Copied: %1</source>
        <translation>Kopyalandı: %1</translation>
    </message>
</context>
<context>
    <name>tessarin::ScoreGrid</name>
    <message>
        <source>SCORE</source>
        <translation>PUAN</translation>
    </message>
    <message>
        <source>Maximum Time (sec.)</source>
        <translation>En Uzun Süre (sn.)</translation>
    </message>
    <message>
        <source>Used Time (sec.)</source>
        <translation>Kullanılan Süre (sn.)</translation>
    </message>
</context>
<context>
    <name>tessarin::SettingsPanel</name>
    <message>
        <source>Type the answer from :</source>
        <translation>Cevabı yazma yönü :</translation>
    </message>
    <message>
        <source>Question Type :</source>
        <translation>Soru Tipi :</translation>
    </message>
    <message>
        <source>Timer is enabled :</source>
        <translation>Saat gösterilsin :</translation>
    </message>
    <message>
        <source>Concentration Time (sec.) :</source>
        <translation>Konsantrasyon Süresi (sn.) :</translation>
    </message>
    <message>
        <source>START</source>
        <translation>BAŞLA</translation>
    </message>
    <message>
        <source>HISTORY</source>
        <translation>GEÇMİŞ</translation>
    </message>
    <message>
        <source>TODAY&apos;S STAGE</source>
        <translation>GÜNÜN ETABI</translation>
    </message>
    <message>
        <source>Stage code :</source>
        <translation>Etap kodu :</translation>
    </message>
    <message>
        <source>Stage code</source>
        <translation>Etap kodu</translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation>OYNA</translation>
    </message>
    <message>
        <source>Plays the stage of the typed code</source>
        <translation>Yazılan kodun etabını oynatır</translation>
    </message>
</context>
<context>
    <name>tessarin::SkinnedScreen</name>
    <message>
        <source>Quorvel Tessarin - Mental Division Drill</source>
        <translation>Quorvel Tessarin - Akıldan Bölme Alıştırması</translation>
    </message>
</context>
<context>
    <name>tessarin::StageEnding</name>
    <message>
        <source>Do you want to go back?</source>
        <translation>Geri dönmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Do you want to finish this stage?</source>
        <translation>Bu etabı bitirmek istiyor musunuz?</translation>
    </message>
</context>
<context>
    <name>tessarin::StageListModel</name>
    <message>
        <source>DATE</source>
        <translation>TARİH</translation>
    </message>
    <message>
        <source>SCORE</source>
        <translation>PUAN</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>SÜRE</translation>
    </message>
    <message>
        <source>new</source>
        <translation>yeni</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>günlük</translation>
    </message>
    <message>
        <source>typed</source>
        <translation>kodla</translation>
    </message>
    <message>
        <source>again</source>
        <translation>tekrar</translation>
    </message>
    <message>
        <source>practice</source>
        <translation>alıştırma</translation>
    </message>
    <message>
        <source>PLAYED</source>
        <translation>OYUN</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>KOD</translation>
    </message>
</context>
<context>
    <name>tessarin::StageQuestions</name>
    <message>
        <source>%1 s</source>
        <translation>%1 sn</translation>
    </message>
    <message>
        <source>SLOWEST %1</source>
        <translation>EN YAVAŞ %1</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>SÜRE</translation>
    </message>
    <message>
        <source>%1, time %2, wrong</source>
        <translation>%1, süre %2, yanlış</translation>
    </message>
    <message>
        <source>%1, time %2</source>
        <translation>%1, süre %2</translation>
    </message>
</context>
<context>
    <name>tessarin::StageWindow</name>
    <message>
        <source>Question %1: %2 ÷ %3, no answer</source>
        <translation>Soru %1: %2 ÷ %3, cevap yok</translation>
    </message>
    <message>
        <source>Question %1: %2 ÷ %3, answer %4</source>
        <translation>Soru %1: %2 ÷ %3, cevap %4</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Sorular</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Cevap</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>GERİ</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>BİTİR</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>İPTAL</translation>
    </message>
    <message>
        <source>COMPETITION STAGE</source>
        <translation>YARIŞMA ETABI</translation>
    </message>
</context>
<context>
    <name>tessarin::StartWindow</name>
    <message>
        <source>Minimum secreen resolution must be 1024x768</source>
        <translation>En düşük ekran çözünürlüğü 1024x768 olmalıdır</translation>
    </message>
    <message>
        <source>MENTAL DIVISION DRILL</source>
        <translation>AKILDAN BÖLME ALIŞTIRMASI</translation>
    </message>
</context>
</TS>
