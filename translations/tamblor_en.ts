<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>CentrePage</name>
    <message>
        <source>Строки:</source>
        <translation>Lines:</translation>
    </message>
    <message>
        <source>Текст:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Шрифт:</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>Размер:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>Отступ:</source>
        <translation>Indention:</translation>
    </message>
    <message>
        <source>Картинка для центра печати</source>
        <translation>Picture for centre of stamp</translation>
    </message>
    <message>
        <source>Загрузить картинку</source>
        <translation>Load picture</translation>
    </message>
    <message>
        <source>Картинка в центре</source>
        <translation>Picture in center</translation>
    </message>
    <message>
        <source>Яркость:</source>
        <translation>Brightness:</translation>
    </message>
    <message>
        <source>Изменение яркости картинки</source>
        <translation>Changing oo brightness of picture</translation>
    </message>
    <message>
        <source>Размеры в %:</source>
        <translation>Sizes in %:</translation>
    </message>
    <message>
        <source>Авторазмер</source>
        <translation>Autosize</translation>
    </message>
    <message>
        <source>Центр:</source>
        <translation>Center:</translation>
    </message>
    <message>
        <source>по X</source>
        <translation>on X</translation>
    </message>
    <message>
        <source>по Y</source>
        <translation>on Y</translation>
    </message>
    <message>
        <source>Очистка</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Толщина обвода:</source>
        <translation>Thickness dribble:</translation>
    </message>
    <message>
        <source>Из библиотеки...</source>
        <translation>From the library...</translation>
    </message>
</context>
<context>
    <name>CreatePage</name>
    <message>
        <source>Создать</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Цвет</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Негатив</source>
        <translation>Negative</translation>
    </message>
    <message>
        <source>Угол поворота</source>
        <translation>Rotation angle</translation>
    </message>
    <message>
        <source>Повернуть</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>Редактирование:</source>
        <translation>Editing:</translation>
    </message>
    <message>
        <source>Кол-во линий:</source>
        <translation>Num. of lines:</translation>
    </message>
    <message>
        <source>Допуск:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Размазать</source>
        <translation>Smudge</translation>
    </message>
    <message>
        <source>Неточность</source>
        <translation>Inexactness</translation>
    </message>
    <message>
        <source>Авто</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Испортить</source>
        <translation>Spoil</translation>
    </message>
    <message>
        <source>Расположение:</source>
        <translation>Location:</translation>
    </message>
    <message>
        <source>Распечатать</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Лист A4</source>
        <translation>Sheet A4</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>Файл не найден и убран из недавних: %1</source>
        <translation>File not found, removed from the recent files: %1</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Неупакованный BMP|*.bmp</source>
        <translation>Unpacked BMP|*.bmp</translation>
    </message>
    <message>
        <source>Файл параметров|*.t73|Документ JSON|*.json</source>
        <translation>File of parameters|*.t73|JSON document|*.json</translation>
    </message>
    <message>
        <source>Прозрачный PNG|*.png</source>
        <translation>Transparent PNG|*.png</translation>
    </message>
    <message>
        <source>Документ PDF|*.pdf</source>
        <translation>PDF document|*.pdf</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>Сохранить печать</source>
        <translation>Save stamp</translation>
    </message>
    <message>
        <source>Открыть готовую печать</source>
        <translation>Open Picture</translation>
    </message>
    <message>
        <source>Сохранить параметры</source>
        <translation>Save parameters</translation>
    </message>
    <message>
        <source>Открыть параметры</source>
        <translation>Open parameters</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Экспорт...</source>
        <translation>Export...</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Поставить печать на PDF...</source>
        <translation>Stamp a PDF...</translation>
    </message>
    <message>
        <source>Недавние</source>
        <translation>Recent</translation>
    </message>
    <message>
        <source>Для изготовления...</source>
        <translation>For the stamp maker...</translation>
    </message>
    <message>
        <source>Новая по образцу...</source>
        <translation>New from template...</translation>
    </message>
    <message>
        <source>Сохранить как образец...</source>
        <translation>Save as template...</translation>
    </message>
    <message>
        <source>Подобрать размер</source>
        <translation>Fit the size</translation>
    </message>
</context>
<context>
    <name>GostCheck</name>
    <message>
        <source>%1 мм</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>форма круглая</source>
        <translation>round shape</translation>
    </message>
    <message>
        <source>круг</source>
        <translation>round</translation>
    </message>
    <message>
        <source>не круг</source>
        <translation>not round</translation>
    </message>
    <message>
        <source>диаметр от 40 до 50 мм</source>
        <translation>diameter 40 to 50 mm</translation>
    </message>
    <message>
        <source>внешний ободок 1,3 мм</source>
        <translation>outer rim 1.3 mm</translation>
    </message>
    <message>
        <source>нет ободка</source>
        <translation>no rim</translation>
    </message>
    <message>
        <source>негативный микротекст в ободке</source>
        <translation>negative microtext in the rim</translation>
    </message>
    <message>
        <source>колец микротекста: %1</source>
        <translation>microtext rings: %1</translation>
    </message>
    <message>
        <source>высота букв не менее 1,5 мм</source>
        <translation>letters at least 1.5 mm high</translation>
    </message>
    <message>
        <source>нет букв</source>
        <translation>no letters</translation>
    </message>
    <message>
        <source>толщина штрихов не менее 0,1 мм</source>
        <translation>strokes at least 0.1 mm thick</translation>
    </message>
    <message>
        <source>тоньше нет</source>
        <translation>none thinner</translation>
    </message>
    <message>
        <source>тончайший %1</source>
        <translation>thinnest %1</translation>
    </message>
    <message>
        <source>не менее четырёх элементов защиты</source>
        <translation>at least four protective elements</translation>
    </message>
    <message>
        <source>выполнено</source>
        <translation>met</translation>
    </message>
    <message>
        <source>не выполнено</source>
        <translation>not met</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>Помощь</source>
        <translation>Tamblor help</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About...</translation>
    </message>
</context>
<context>
    <name>LinesPage</name>
    <message>
        <source>Текст:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Шрифт:</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>Размер:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>Верхние строки:</source>
        <translation>Upper lines:</translation>
    </message>
    <message>
        <source>Нижние строки:</source>
        <translation>Bottom lines:</translation>
    </message>
    <message>
        <source>Очистка</source>
        <translation>Clear</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Строки</source>
        <translation>Lines</translation>
    </message>
    <message>
        <source>Параметры строк</source>
        <translation>Lines&apos; settings</translation>
    </message>
    <message>
        <source>Центр печти</source>
        <translation>Center of stamp</translation>
    </message>
    <message>
        <source>Форма печати</source>
        <translation>Form of stamp</translation>
    </message>
    <message>
        <source>Создание и редактирование</source>
        <translation>Creation and editing</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Защита</source>
        <translation>Protection</translation>
    </message>
</context>
<context>
    <name>ParameterFile</name>
    <message>
        <source>Файл параметров (.t73) не хранит элементы защиты: сохраните документ как JSON (*.json)</source>
        <translation>The parameter file (.t73) cannot hold protective elements: save the document as JSON (*.json)</translation>
    </message>
</context>
<context>
    <name>ParamsPage</name>
    <message>
        <source>Переключение &quot;звёздочек&quot;</source>
        <translation>Switching &quot;asterisks&quot;</translation>
    </message>
    <message>
        <source>Толщина линии</source>
        <translation>Thickness of</translation>
    </message>
    <message>
        <source>подчёркивания</source>
        <translation>underline</translation>
    </message>
    <message>
        <source>Отступ сверху</source>
        <translation>Up intervals</translation>
    </message>
    <message>
        <source>Отступ снизу</source>
        <translation>Down intervals</translation>
    </message>
    <message>
        <source>Инверсия</source>
        <translation>Inversion</translation>
    </message>
    <message>
        <source>Звезда</source>
        <translation>Star</translation>
    </message>
    <message>
        <source>Угол поворота</source>
        <translation>Rotation angle</translation>
    </message>
    <message>
        <source>Автораспределение</source>
        <translation>Autodetermination</translation>
    </message>
    <message>
        <source>Минимальный отступ</source>
        <translation>Minimum indention</translation>
    </message>
    <message>
        <source>Угловые кавычки</source>
        <translation>Other quatation marks</translation>
    </message>
    <message>
        <source>Отступ в строке</source>
        <translation>Indention in line</translation>
    </message>
    <message>
        <source>Разбиение по сторонам</source>
        <translation>Partition on sides</translation>
    </message>
    <message>
        <source>&quot;Звёздочки&quot; в улах</source>
        <translation>Star in hives</translation>
    </message>
</context>
<context>
    <name>Preflight</name>
    <message>
        <source>рамка</source>
        <translation>frame</translation>
    </message>
    <message>
        <source>фон инверсной строки %1</source>
        <translation>band of inverse row %1</translation>
    </message>
    <message>
        <source>подчёркивание строки %1</source>
        <translation>underline of row %1</translation>
    </message>
    <message>
        <source>окантовка</source>
        <translation>outline ring</translation>
    </message>
    <message>
        <source>строка %1, буква %2 «%3»</source>
        <translation>row %1, letter %2 “%3”</translation>
    </message>
    <message>
        <source>строка %1</source>
        <translation>row %1</translation>
    </message>
    <message>
        <source>звёздочка строки %1</source>
        <translation>star of row %1</translation>
    </message>
    <message>
        <source>центральная строка %1 «%2»</source>
        <translation>centre line %1 “%2”</translation>
    </message>
    <message>
        <source>центральный рисунок</source>
        <translation>centre picture</translation>
    </message>
    <message>
        <source>оттиск</source>
        <translation>the seal</translation>
    </message>
    <message>
        <source>тонкая линия краски %1 мм (не менее %2 мм)</source>
        <translation>thin ink line %1 mm (at least %2 mm)</translation>
    </message>
    <message>
        <source>узкий просвет %1 мм (не менее %2 мм)</source>
        <translation>narrow white gap %1 mm (at least %2 mm)</translation>
    </message>
    <message>
        <source>мелкие буквы %1 мм (не менее %2 мм)</source>
        <translation>small letters %1 mm (at least %2 mm)</translation>
    </message>
    <message>
        <source>краска у края %1 мм (не менее %2 мм)</source>
        <translation>ink near the edge %1 mm (at least %2 mm)</translation>
    </message>
    <message>
        <source> в точке (%1; %2) мм от центра</source>
        <translation> at (%1; %2) mm from the centre</translation>
    </message>
    <message>
        <source>элемент защиты %1 (%2)</source>
        <translation>protective element %1 (%2)</translation>
    </message>
    <message>
        <source> (принято намеренно)</source>
        <translation> (accepted on purpose)</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Просмотр</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>По размеру окна</source>
        <translation>Fit to window</translation>
    </message>
    <message>
        <source>Натуральный размер</source>
        <translation>True size</translation>
    </message>
    <message>
        <source>Следить за изменениями</source>
        <translation>Follow edits</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Создание рамки: </source>
        <translation>Making of frame: </translation>
    </message>
    <message>
        <source>Наложение строк: </source>
        <translation>Imposition of lines: </translation>
    </message>
    <message>
        <source>Наложение центральной картинки: </source>
        <translation>Imposition of central picture: </translation>
    </message>
    <message>
        <source>Наложение центральных строк: </source>
        <translation>Imposition of central lines: </translation>
    </message>
    <message>
        <source>Преобразование картинки: </source>
        <translation>Transformation of picture: </translation>
    </message>
    <message>
        <source>Преобразование цветов: </source>
        <translation>Converting colors: </translation>
    </message>
    <message>
        <source>Поворот печати: </source>
        <translation>Rotating of stamp: </translation>
    </message>
    <message>
        <source>Коррекция печати: </source>
        <translation>Correcting the stamp: </translation>
    </message>
    <message>
        <source>Печать на PDF: </source>
        <translation>Stamping the PDF: </translation>
    </message>
</context>
<context>
    <name>Protection</name>
    <message>
        <source>кольцо микротекста</source>
        <translation>microtext ring</translation>
    </message>
    <message>
        <source>гильоширная розетка</source>
        <translation>guilloche rosette</translation>
    </message>
    <message>
        <source>гильоширный бордюр</source>
        <translation>guilloche border</translation>
    </message>
    <message>
        <source>растр тонких линий</source>
        <translation>hairline screen</translation>
    </message>
    <message>
        <source>тонкое кольцо</source>
        <translation>hairline ring</translation>
    </message>
</context>
<context>
    <name>ProtectionPage</name>
    <message>
        <source>мм</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>, негатив</source>
        <translation>, negative</translation>
    </message>
    <message>
        <source>%1 лин./см</source>
        <translation>%1 lines/cm</translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Выше</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Ниже</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Отступ от края, мм:</source>
        <translation>Inset from the edge, mm:</translation>
    </message>
    <message>
        <source>Ширина кольца, мм:</source>
        <translation>Ring width, mm:</translation>
    </message>
    <message>
        <source>Текст:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Высота букв, мм:</source>
        <translation>Letter height, mm:</translation>
    </message>
    <message>
        <source>Промежуток, мм:</source>
        <translation>Gap, mm:</translation>
    </message>
    <message>
        <source>Белые буквы на краске:</source>
        <translation>White letters on ink:</translation>
    </message>
    <message>
        <source>Лепестков:</source>
        <translation>Petals:</translation>
    </message>
    <message>
        <source>Кривых:</source>
        <translation>Curves:</translation>
    </message>
    <message>
        <source>Размах (0..1):</source>
        <translation>Amplitude (0..1):</translation>
    </message>
    <message>
        <source>Поворот, °:</source>
        <translation>Phase, °:</translation>
    </message>
    <message>
        <source>Концентрические:</source>
        <translation>Concentric:</translation>
    </message>
    <message>
        <source>Линий на см:</source>
        <translation>Lines per cm:</translation>
    </message>
    <message>
        <source>Угол линий, °:</source>
        <translation>Line angle, °:</translation>
    </message>
    <message>
        <source>В центре печати:</source>
        <translation>In the seal&apos;s centre:</translation>
    </message>
    <message>
        <source>Толщина линий, мм:</source>
        <translation>Line width, mm:</translation>
    </message>
    <message>
        <source>Тоньше минимума намеренно:</source>
        <translation>Thinner than minimum on purpose:</translation>
    </message>
    <message>
        <source>Проверить по ГОСТ Р 51511-2001</source>
        <translation>Check against GOST R 51511-2001</translation>
    </message>
    <message>
        <source>Проверка...</source>
        <translation>Checking...</translation>
    </message>
    <message>
        <source>Все правила выполнены.</source>
        <translation>All rules are met.</translation>
    </message>
    <message>
        <source>Не все правила выполнены.</source>
        <translation>Not all rules are met.</translation>
    </message>
</context>
<context>
    <name>Requisites</name>
    <message>
        <source>ИНН должен состоять из 10 или 12 цифр</source>
        <translation>The INN must have 10 or 12 digits</translation>
    </message>
    <message>
        <source>Контрольная цифра ИНН не сходится</source>
        <translation>The check digit of the INN does not match</translation>
    </message>
    <message>
        <source>ОГРНИП должен состоять из 15 цифр</source>
        <translation>The OGRNIP must have 15 digits</translation>
    </message>
    <message>
        <source>ОГРН должен состоять из 13 цифр</source>
        <translation>The OGRN must have 13 digits</translation>
    </message>
    <message>
        <source>Контрольная цифра ОГРНИП не сходится</source>
        <translation>The check digit of the OGRNIP does not match</translation>
    </message>
    <message>
        <source>Контрольная цифра ОГРН не сходится</source>
        <translation>The check digit of the OGRN does not match</translation>
    </message>
    <message>
        <source>КПП: 9 знаков, 4 цифры, 2 цифры или заглавные латинские буквы, 3 цифры</source>
        <translation>KPP: 9 characters, 4 digits, 2 digits or capital Latin letters, 3 digits</translation>
    </message>
</context>
<context>
    <name>SaveTemplateDialog</name>
    <message>
        <source>Сохранить как образец</source>
        <translation>Save as template</translation>
    </message>
    <message>
        <source>Текст (отметьте поля)</source>
        <translation>Text (tick the fields)</translation>
    </message>
    <message>
        <source>Ключ поля</source>
        <translation>Field key</translation>
    </message>
    <message>
        <source>Название образца:</source>
        <translation>Template name:</translation>
    </message>
</context>
<context>
    <name>SealOutputCommands</name>
    <message>
        <source>Печать поставлена на страницу %1: %2</source>
        <translation>Stamped on page %1: %2</translation>
    </message>
</context>
<context>
    <name>SealTemplate</name>
    <message>
        <source>Нет шаблона %1</source>
        <translation>No template %1</translation>
    </message>
</context>
<context>
    <name>ShapeEditor</name>
    <message>
        <source>Ломаная линия заполнена: новая вершина не помещается</source>
        <translation>The broken line is full: no room for another vertex</translation>
    </message>
</context>
<context>
    <name>ShapePage</name>
    <message>
        <source>Ломанная линия(для истинных извращенцев)</source>
        <translation>Broken line(for true perverts)</translation>
    </message>
    <message>
        <source>Правильный многоугольник</source>
        <translation>Correct polygonal figure</translation>
    </message>
    <message>
        <source>Эллипс</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Окружность</source>
        <translation>Circumference</translation>
    </message>
    <message>
        <source>Прямоугольник</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Размер в мм:</source>
        <translation>Size in mm:</translation>
    </message>
    <message>
        <source>Размер в пикс.:</source>
        <translation>Size in pixel.:</translation>
    </message>
    <message>
        <source>Число сторон:</source>
        <translation>Number of sides:</translation>
    </message>
    <message>
        <source>Радиус X:</source>
        <translation>Radius X:</translation>
    </message>
    <message>
        <source>Радиус Y:</source>
        <translation>Radius Y:</translation>
    </message>
    <message>
        <source>Рамка:</source>
        <translation>Frame:</translation>
    </message>
    <message>
        <source>Загрузить</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Кол-во картинок:</source>
        <translation>Number of pictures:</translation>
    </message>
    <message>
        <source>Толщина рамки в мм:</source>
        <translation>Thickness of frame in mm:</translation>
    </message>
    <message>
        <source>Выпуклость</source>
        <translation>Proturberance</translation>
    </message>
    <message>
        <source>Равномерность</source>
        <translation>Uniformity</translation>
    </message>
    <message>
        <source>Распр-ние по стороне</source>
        <translation>Distribution on side</translation>
    </message>
    <message>
        <source>Макет формы:</source>
        <translation>Model of form:</translation>
    </message>
</context>
<context>
    <name>SplitRowPlan</name>
    <message>
        <source>верхняя строка: уложено слов %1 из %2, сторон %3 из %4</source>
        <translation>upper line: laid %1 of %2 words on %3 of %4 sides</translation>
    </message>
    <message>
        <source>нижняя строка: уложено слов %1 из %2, сторон %3 из %4</source>
        <translation>lower line: laid %1 of %2 words on %3 of %4 sides</translation>
    </message>
    <message>
        <source>Разбиение по сторонам, строка %1: </source>
        <translation>Split by sides, row %1: </translation>
    </message>
</context>
<context>
    <name>TemplateCommands</name>
    <message>
        <source>Печать по образцу не получилась</source>
        <translation>The seal could not be made from the template</translation>
    </message>
    <message>
        <source>Дайте образцу название и отметьте хотя бы одно поле</source>
        <translation>Give the template a name and tick at least one field</translation>
    </message>
</context>
<context>
    <name>TemplateDialog</name>
    <message>
        <source>Новая по образцу</source>
        <translation>New from template</translation>
    </message>
    <message>
        <source>Поиск образца или картинки</source>
        <translation>Search templates and pictures</translation>
    </message>
    <message>
        <source>Картинки для центра:</source>
        <translation>Centre pictures:</translation>
    </message>
</context>
<context>
    <name>TextFitting</name>
    <message>
        <source>Центральная строка %1 не помещается ни при каком размере от %2 до %3</source>
        <translation>Centre line %1 does not fit at any size from %2 to %3</translation>
    </message>
    <message>
        <source>Строка %1 не помещается ни при каком размере от %2 до %3</source>
        <translation>Row %1 does not fit at any size from %2 to %3</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>Просмотр</source>
        <translation>Preview</translation>
    </message>
</context>
<context>
    <name>tamblor::PictureLibraryPicker</name>
    <message>
        <source>Картинки для центра</source>
        <translation>Pictures for the centre</translation>
    </message>
    <message>
        <source>Поиск: крест, весы, медицина...</source>
        <translation>Search: cross, scales, medicine...</translation>
    </message>
</context>
<context>
    <name>tamblor::ProductionDialog</name>
    <message>
        <source>Для изготовления</source>
        <translation>For the stamp maker</translation>
    </message>
    <message>
        <source>Зеркально</source>
        <translation>Mirrored</translation>
    </message>
    <message>
        <source>Негатив</source>
        <translation>Negative</translation>
    </message>
    <message>
        <source>Чёрная краска</source>
        <translation>Black ink</translation>
    </message>
    <message>
        <source>Контур реза</source>
        <translation>Cut contour</translation>
    </message>
    <message>
        <source>Формат:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Разрешение TIFF:</source>
        <translation>TIFF resolution:</translation>
    </message>
    <message>
        <source>Поля:</source>
        <translation>Margin:</translation>
    </message>
    <message>
        <source>Файл делается по макету: поворот, смазывание, царапины и старение в него не входят.</source>
        <translation>The file is made from the design: rotation, smearing, scratches and ageing are not part of it.</translation>
    </message>
    <message>
        <source>Все размеры в пределах требований изготовителя.</source>
        <translation>Everything is within the stamp maker&apos;s limits.</translation>
    </message>
    <message>
        <source>Проверяется...</source>
        <translation>Checking...</translation>
    </message>
</context>
<context>
    <name>tamblor::StampDialog</name>
    <message>
        <source>Поставить печать на PDF</source>
        <translation>Stamp a PDF</translation>
    </message>
    <message>
        <source>Документ PDF:</source>
        <translation>PDF document:</translation>
    </message>
    <message>
        <source>Обзор...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>Страница:</source>
        <translation>Page:</translation>
    </message>
    <message>
        <source>Центр печати от левого верхнего угла страницы:</source>
        <translation>Seal&apos;s centre from the page&apos;s top-left corner:</translation>
    </message>
    <message>
        <source>Место подписи</source>
        <translation>Signature place</translation>
    </message>
    <message>
        <source>С листа A4</source>
        <translation>From the A4 sheet</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>из %1</source>
        <translation>of %1</translation>
    </message>
    <message>
        <source>Страница %1 x %2 мм</source>
        <translation>Page %1 x %2 mm</translation>
    </message>
    <message>
        <source>Как ставят в конторе</source>
        <translation>As an office stamps</translation>
    </message>
    <message>
        <source>Поворот:</source>
        <translation>Turn:</translation>
    </message>
    <message>
        <source>Масштаб:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>только выбранная; или 1,3-5,last, all</source>
        <translation>the chosen one only; or 1,3-5,last, all</translation>
    </message>
    <message>
        <source>Страницы:</source>
        <translation>Pages:</translation>
    </message>
    <message>
        <source>На место «М.П.»</source>
        <translation>On the seal place</translation>
    </message>
    <message>
        <source>последнее на странице</source>
        <translation>the last on the page</translation>
    </message>
    <message>
        <source>Печать на стыке страниц (по списку страниц)</source>
        <translation>Seal across the joint of the pages (the list of pages)</translation>
    </message>
    <message>
        <source>Как рукой (на каждой странице по-своему)</source>
        <translation>As by hand (different on every page)</translation>
    </message>
    <message>
        <source>Неровный нажим</source>
        <translation>Uneven pressure</translation>
    </message>
    <message>
        <source>Сдвиг:</source>
        <translation>Shift:</translation>
    </message>
    <message>
        <source>Плотность краски:</source>
        <translation>Ink density:</translation>
    </message>
    <message>
        <source>Случайное число:</source>
        <translation>Random seed:</translation>
    </message>
    <message>
        <source>Нет «%1» на этой странице</source>
        <translation>No “%1” on this page</translation>
    </message>
    <message>
        <source>Страница слишком велика, чтобы показать её в этом масштабе</source>
        <translation>The page is too large to show at this zoom</translation>
    </message>
</context>
</TS>
