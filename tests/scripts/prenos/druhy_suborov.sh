# What a save and an open meet besides ordinary files.
printf '1;2\r\n' > len_na_citanie.csv
chmod 444 len_na_citanie.csv
printf '5;6\r\n' > ciel.csv
ln -s ciel.csv odkaz.csv
ln -s slucka.csv slucka.csv
mkfifo rura.csv
mkdir priecinok.csv
ln -s /dev/null zariadenie.csv
